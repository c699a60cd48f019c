#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program writes no file and opens no network connection of its own: a
# short session (every circuit window shown, switches clicked, closed, Exit)
# under strace, on the private desktop of tests/desktop/with-desktop.sh. The
# only sockets allowed are the X display's and the D-Bus session's (and the
# accessibility bus's, which Qt finds through it).
# Usage: with-desktop.sh strace.sh PROGRAM CIRCUITS TABLE (tools/circuits.cpp,
#        formgeometry.txt)
set -u
program=$1 circuits=$2 places=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop/drive-session.sh
source "$here/../desktop/drive-session.sh"

require_tool strace strace
require_session_tools

work=$(mktemp -d)
trap 'kill "$tracer" 2>/dev/null; rm -rf "$work"' EXIT
log=$work/trace

# In a sanitizer build: LeakSanitizer cannot work under ptrace, and the rest
# of the suite looks for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
strace -f -qq -o "$log" -e trace=openat,open,creat,socket,connect "$program" \
    >"$work/out" 2>&1 &
tracer=$!

if ! drive_session "$circuits" "$places"; then
    echo "FAIL: the session did not get through; the program said:"
    cat "$work/out"
    exit 1
fi
await_exit "$tracer" 10 || exit 1
if [ "$session_status" -ne 0 ]; then
    echo "FAIL: the program ended with status $session_status:"
    cat "$work/out"
    exit 1
fi

# Where the program may connect: the display's socket, and the buses.
display=${DISPLAY#:}
display=${display%%.*}
allowed_connect() {
    case $1 in
        "@/tmp/.X11-unix/X$display" | "/tmp/.X11-unix/X$display") return 0 ;;
    esac
    # The session bus's address, and any bus under the runtime folder (the
    # accessibility bus that the session bus hands out).
    [[ $DBUS_SESSION_BUS_ADDRESS == *"path=$1"* ]] && return 0
    [[ $DBUS_SESSION_BUS_ADDRESS == *"dir=$(dirname "$1")"* ]] && return 0
    [[ ${XDG_RUNTIME_DIR:-} && $1 == "$XDG_RUNTIME_DIR"/* ]] && return 0
    return 1
}

violations=$work/violations
: >"$violations"
while IFS= read -r line; do
    case $line in
        *' creat('*)
            echo "creates a file: $line" >>"$violations" ;;
        *open*'O_WRONLY'* | *open*'O_RDWR'* | *open*'O_CREAT'* | *open*'O_TRUNC'* | *open*'O_APPEND'*)
            echo "opens for writing: $line" >>"$violations" ;;
        *' socket('*)
            [[ $line == *'socket(AF_UNIX,'* ]] || echo "opens a network socket: $line" >>"$violations" ;;
        *' connect('*'sun_path='*)
            path=$(sed -E 's/.*sun_path=(@?)"([^"]*)".*/\1\2/' <<<"$line")
            allowed_connect "$path" || echo "connects to $path: $line" >>"$violations" ;;
        *' connect('*)
            echo "connects over the network: $line" >>"$violations" ;;
    esac
done <"$log"

opened=$(grep -c 'open' "$log")
sockets=$(grep -c ' socket(' "$log")
echo "$opened opens and $sockets sockets traced"
grep ' connect(' "$log" | sed -E 's/^[0-9]+ +/  /'
if [ -s "$violations" ]; then
    echo "FAIL:"
    sed 's/^/  /' "$violations"
    exit 1
fi
echo "PASS: no file opened for writing, no connection but the display's and the buses'"
