#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program in a Wayland session, on weston's headless backend: once with
# XWayland beside it, where the program must choose X by itself, and once
# without, where it runs on native Wayland. Native Wayland leaves places and
# activation to the compositor, so there the window tests run without the
# ones about places and focus. A part that cannot start fails the test.
# Usage: wayland.sh PROGRAM TESTS_DIR
set -u
program=$1 tests=$2
# shellcheck source=tests/wait.sh
source "$(dirname "$0")/../wait.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/voltwise-wayland.XXXXXX") || exit 1
weston_pid='' program_pid=''
finish() {
    local status=$?
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in weston weston-screenshooter Xwayland xdotool convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages weston, xwayland, xdotool, imagemagick)"
done

# Starts weston on a runtime folder of its own; with "x", XWayland too.
start_weston() {
    local runtime=$work/$1
    mkdir -m 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=voltwise
    unset DISPLAY
    # --debug lets weston-screenshooter read the screen.
    weston --backend=headless-backend.so --use-pixman --socket=voltwise --idle-time=0 \
        --width=1600 --height=1000 --debug ${2:+--xwayland} >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    weston_ready() {
        ! kill -0 "$weston_pid" 2>/dev/null \
            || { [ -S "$runtime/voltwise" ] && { [ -z "${2:-}" ] || grep -q 'listening on display' "$runtime/weston.log"; }; }
    }
    wait_for 10 weston_ready "$@"
    [ -S "$runtime/voltwise" ] || { cat "$runtime/weston.log" >&2; fail "weston did not start"; }
    if [ -n "${2:-}" ]; then
        DISPLAY=$(grep -o 'listening on display :[0-9]*' "$runtime/weston.log" | grep -o ':[0-9]*')
        [ -n "$DISPLAY" ] || { cat "$runtime/weston.log" >&2; fail "XWayland did not start"; }
        export DISPLAY
    fi
}

stop_weston() {
    kill "$weston_pid"; wait "$weston_pid" 2>/dev/null; weston_pid=''
}

# Whether the screen shows the main window's memos: cream over most of them.
memos_shown() {
    local shot
    rm -f "$XDG_RUNTIME_DIR"/wayland-screenshot-*.png
    (cd "$XDG_RUNTIME_DIR" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
    shot=$(ls "$XDG_RUNTIME_DIR"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] || return 1
    local cream
    cream=$(convert "$shot" -fill black +opaque 'rgb(255,251,240)' -fill white -opaque 'rgb(255,251,240)' \
            -format '%[fx:int(mean*w*h)]' info:)
    echo "cream pixels on the screen: $cream"
    [ "$cream" -gt 200000 ]
}

# Runs a test program on native Wayland, once more if it met the one crash
# that is Qt 6.4's own: its Wayland client's event thread and the main thread
# may both release one protocol object as windows go, and libwayland aborts.
# Later Qt releases lock there; any other failure fails at once.
on_native_wayland() {
    local log=$work/native-test.log status
    for attempt in 1 2; do
        "$@" >"$log" 2>&1 && { cat "$log"; return 0; }
        status=$?
        cat "$log"
        grep -q "wl_proxy_unref: Assertion .proxy->refcount > 0. failed" "$log" || return "$status"
        echo "== Qt 6.4's Wayland client aborted in its own race (attempt $attempt); again"
    done
    return "$status"
}

echo "== Wayland with XWayland: the program chooses X"
start_weston with-x x
env -u QT_QPA_PLATFORM "$program" >"$work/with-x.log" 2>&1 &
program_pid=$!
wait_for 10 xdotool search --onlyvisible --name '^Logic gates: XOR$' >/dev/null \
    || { cat "$work/with-x.log" >&2; fail "no main window on XWayland's display $DISPLAY"; }
wait_for 10 memos_shown || fail "the screen does not show the main window"
kill "$program_pid"; wait "$program_pid" 2>/dev/null; program_pid=''
stop_weston

echo "== native Wayland: every window, modality, switches, lamps, closing, no maximising"
start_weston native
export QT_QPA_PLATFORM=wayland
# Under the sanitizers, the leaks of Qt's Wayland platform are recognised by
# their whole stacks.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
# The compositor places the windows there, so only their elements' places count.
on_native_wayland "$tests/tst_layout" mainWindowElementsStandAtTheirRectangles \
    circuitElementsStandAtTheirRectangles laterElementsArePaintedOverEarlierOnes \
    || fail "the layout on native Wayland"
on_native_wayland "$tests/tst_explanationwindow" startsWithOnlyTheMainWindowShown \
    fontsHaveTheirPixelHeights memosAreReadOnlyAndShowTheirWholeText messageBoxes exitEndsTheEventLoop \
    || fail "the explanation window on native Wayland"
on_native_wayland "$tests/tst_circuitwindows" clicksToggleOnlyInsideTheHotAreas everySwitchStateShowsTheModel gridShowsTheTruthTableAndNeverChanges \
    showingIsModalAndEndsWithCancel reshowingKeepsPlaceAndState windowsKeepTheirOwnState \
    noWindowStaysMaximized \
    || fail "the circuit windows on native Wayland"
"$program" >"$work/native.log" 2>&1 &
program_pid=$!
wait_for 10 memos_shown || { cat "$work/native.log" >&2; fail "the program's main window never showed on native Wayland"; }
echo "PASS"
