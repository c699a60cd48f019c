#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program and its tests on a Debian 12 or 13 machine, installing
# what is missing, and runs the whole suite. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
ctest --preset release-tests
# The same suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
scripts/sanitizers.sh
