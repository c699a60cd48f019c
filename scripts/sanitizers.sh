#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program and its whole suite with AddressSanitizer (leaks
# included) and UndefinedBehaviorSanitizer into build-asan/, and runs the
# suite there. Fails on any failing test and on any sanitizer report, also one
# from a program a test starts and does not watch: every report goes to a file
# in build-asan/sanitizer-reports/, which must stay empty.
# Usage: sanitizers.sh [CTEST ARGUMENT...]   (after scripts/setup.sh test)
set -euo pipefail
cd "$(dirname "$0")/.."
# The preset "sanitizers" (CMakePresets.json) gives the flags, and the options
# every test runs with: leaks are looked for, and stack use after return too,
# which only newer toolchains do by default, so that every release finds the
# same faults; each report goes to a file in build-asan/sanitizer-reports/.
# The runtime's hook on __tls_get_addr stays off: up to GCC 13 (Debian 12's
# is 12) it takes a thread-local block that malloc happened to place at a
# certain offset in its page for an old glibc's, reads a size from before it,
# and the leak check at exit then now and then dies reading there ("Tracer
# caught signal 11"), failing a test that had passed.
reports=$(pwd)/build-asan/sanitizer-reports

cmake --preset sanitizers
cmake --build --preset sanitizers --parallel "$(nproc)"

rm -rf "$reports"
mkdir -p "$reports"
status=0
ctest --preset sanitizers "$@" || status=$?

if [ -n "$(ls -A "$reports")" ]; then
    echo "Sanitizer reports:"
    for report in "$reports"/*; do
        echo "== $report"
        cat "$report"
    done
    status=1
fi
exit "$status"
