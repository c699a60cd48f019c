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
build=$(pwd)/build-asan
reports=$build/sanitizer-reports

flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags"
cmake --build "$build" --parallel "$(nproc)"

rm -rf "$reports"
mkdir -p "$reports"
# Stack use after return is looked for by default only by newer toolchains;
# ask for it so that every release finds the same faults.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"

status=0
(cd "$build" && ctest --output-on-failure --timeout 900 "$@") || status=$?

if [ -n "$(ls -A "$reports")" ]; then
    echo "Sanitizer reports:"
    for report in "$reports"/*; do
        echo "== $report"
        cat "$report"
    done
    status=1
fi
exit "$status"
