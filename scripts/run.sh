#!/usr/bin/env bash
# Builds the program on a Debian 12 or 13 machine, installing what is missing,
# and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/voltwise
