#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# With no display to open, the program must give up at once: status 1 and one
# line on stderr that names the display it tried, never Qt's abort with its
# core file and advice to reinstall. Each case starts it with nothing else in
# the environment that could lead Qt to a display (no Wayland, no session type).
# Usage: no-display.sh PROGRAM
set -u
program=$(realpath "$1")
limit=5

# A display number with neither a socket nor a lock file: no server there.
# The abstract socket counts too: it is seen from every root on the machine.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] \
    || grep -q "@/tmp/.X11-unix/X$display\$" /proc/net/unix 2>/dev/null; do
    display=$((display + 1))
done
plugin=voltwise-no-such-plugin

# Cores are written to the working folder here, so an abort would leave one.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ulimit -c unlimited 2>/dev/null || true

passed=0 failed=0
# check NAME EXPECTED [VAR=VALUE ...] [-- ARGUMENT ...]: EXPECTED is a part of
# the one line the program must print.
check() {
    local name=$1 expected=$2
    shift 2
    local settings=() arguments=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    arguments=("$@")

    local start status elapsed problem= lines
    start=$(date +%s%N)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" \
        timeout -k 1 "$limit" "$program" "${arguments[@]}" >stdout 2>stderr
    status=$?
    elapsed=$((($(date +%s%N) - start) / 1000000))
    lines=$(wc -l <stderr)
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        problem="still running after ${limit} s"
    elif [ "$status" -ne 1 ]; then
        problem="exited with status $status, not 1"
    elif compgen -G 'core*' >/dev/null; then
        problem="left a core file"
    elif [ "$lines" -ne 1 ] || [ -s stdout ]; then
        problem="printed $lines lines on stderr and $(wc -c <stdout) bytes on stdout, not one line"
    elif ! grep -qF -- "$expected" stderr; then
        problem="its line does not name $expected"
    elif grep -qi reinstall stderr; then
        problem="advises to reinstall"
    fi
    if [ -z "$problem" ]; then
        echo "PASS: $name: status 1 after $elapsed ms: $(cat stderr)"
        passed=$((passed + 1))
    else
        echo "FAIL: $name: $problem (status $status after $elapsed ms); stderr:"
        sed 's/^/  /' stderr
        failed=$((failed + 1))
    fi
    rm -f stdout stderr core*
}

check "DISPLAY and WAYLAND_DISPLAY unset" "DISPLAY and WAYLAND_DISPLAY are unset"
check "DISPLAY with no server" "display \":$display\"" DISPLAY=":$display"
check "DISPLAY with no server, xcb by name" "display \":$display\"" \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb
check "QT_QPA_PLATFORM naming no plugin" "\"$plugin\"" DISPLAY=":$display" QT_QPA_PLATFORM="$plugin"
# Qt's own arguments stay Qt's; the line names what they asked for.
check "Qt's -display argument" "display \":$display\"" -- -display ":$display"
check "Qt's -platform argument" "\"$plugin\"" DISPLAY=":$display" -- -platform "$plugin"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
