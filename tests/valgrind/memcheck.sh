#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under valgrind's memcheck through a short session with
# real input (tests/desktop/drive-session.sh) on the private desktop of
# tests/desktop/with-desktop.sh: no memory error, and no block definitely
# lost, other than what tests/valgrind/qt.supp lays at the toolkit's door.
# Usage: with-desktop.sh memcheck.sh PROGRAM CIRCUITS TABLE (tools/circuits.cpp,
#        formgeometry.txt)
set -u
program=$1 circuits=$2 places=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/drive-session.sh
source "$here/../desktop/drive-session.sh"

require_tool valgrind valgrind
require_session_tools
# A program built with the address sanitizer cannot run under valgrind.
if readelf -d "$program" 2>/dev/null | grep -q 'libasan'; then
    echo "SKIPPED: $program is built with the address sanitizer"
    exit 77
fi

work=$(mktemp -d)
trap 'kill "$checked" 2>/dev/null; rm -rf "$work"' EXIT
log=$work/memcheck.log

valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
    --suppressions="$here/qt.supp" --gen-suppressions=all --log-file="$log" \
    "$program" >"$work/out" 2>&1 &
checked=$!

if ! drive_session "$circuits" "$places"; then
    echo "FAIL: the session did not get through; the program said:"
    cat "$work/out"
    exit 1
fi
await_exit "$checked" 60 || exit 1
status=$session_status

grep -E 'definitely lost|possibly lost|ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== */  /'
if [ "$status" -ne 0 ]; then
    echo "FAIL: memcheck found errors (status $status); its report:"
    sed 's/^==[0-9]*== \{0,1\}//' "$log"
    exit 1
fi
echo "PASS: no memory error and nothing definitely lost"
