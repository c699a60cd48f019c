# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A short session with the real program through real input, for the tests
# that watch it from outside (strace, valgrind): every circuit window shown,
# its switches clicked, each closed with its Close button, then File > Exit.
# Sourced; needs xdotool, xprop, ImageMagick's import and a desktop
# (tests/desktop/with-desktop.sh).
# shellcheck shell=bash
# shellcheck source=tests/desktop/find-window.sh
source "$(dirname "${BASH_SOURCE[0]}")/find-window.sh"

# Skips the test (77, as CTest counts it) when a tool is missing, except where
# the machine is meant to have every package (VOLTWISE_REQUIRE_DESKTOP, as in
# CI): there it fails.
require_tool() {
    command -v "$1" >/dev/null 2>&1 && return 0
    echo "SKIPPED: $1 is not installed (Debian package $2)"
    [ -z "${VOLTWISE_REQUIRE_DESKTOP:-}" ] || exit 1
    exit 77
}

# What drive_session itself needs.
require_session_tools() {
    require_tool xdotool xdotool
    require_tool xprop x11-utils
    require_tool import imagemagick
}

# Under valgrind the program is some twenty times slower, hence the patience.
readonly session_seconds=60

session_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Whether the pixel at X, Y of the window is black.
black_at() {
    [ "$(import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | sed -n '2s/.*#\([0-9A-F]\{6\}\).*/\1/p')" = 000000 ]
}
white_at() { ! black_at "$@"; }

# toggle_switch TABLE FORM WINDOW A|B black_at|white_at
# Clicks the middle of a switch's hot area and waits until the window shows
# the switch moved: a column near the lever's left end crosses only the
# lever, whose closed rows (resting on the contacts) the open lever leaves
# white.
toggle_switch() {
    local table=$1 form=$2 circuit=$3 switch=$4 shown=$5 hot lever contact
    case $switch in
        A) hot=imSw1 lever=shSw1b contact=Shape13 ;;
        B) hot=imSw2 lever=shSw2b contact=Shape12 ;;
    esac
    designed "$table" "$form" "$hot" || return 1
    session_click "$circuit" $((DESIGNED_X + DESIGNED_W / 2)) $((DESIGNED_Y + DESIGNED_H / 2))
    designed "$table" "$form" "$contact" || return 1
    local contact_top=$DESIGNED_Y
    designed "$table" "$form" "$lever" || return 1
    wait_for "$session_seconds" "$shown" "$circuit" $((DESIGNED_X + 3)) \
        $((contact_top - DESIGNED_H + DESIGNED_H / 2)) \
        || { echo "FAIL: switch $switch did not move" >&2; return 1; }
}

# The program's visible popup menus (xprop is in x11-utils).
session_popups() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^voltwise$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_MENU' && echo "$id"
    done
}
find_popup() { popup=$(session_popups | head -n 1) && [ -n "$popup" ]; }

# drive_session CIRCUITS TABLE: CIRCUITS prints the table of circuits
# (tools/circuits.cpp), TABLE is where the forms place the elements
# (formgeometry.txt).
drive_session() {
    local circuits=$1 places=$2 table rows row number show_x show_y title form circuit menu popup
    table=$("$circuits") && [ -n "$table" ] || { echo "FAIL: $circuits lists no circuit" >&2; return 1; }
    mapfile -t rows <<<"$table"
    main=$(window "Logic gates: XOR" "$session_seconds") || return 1
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The form's client area lies below the menu bar.
    designed "$places" fVoltwise fVoltwise || return 1
    menu=$((HEIGHT - DESIGNED_H))
    for row in "${rows[@]}"; do
        read -r number form show_x show_y title <<<"$row"
        session_click "$main" "$show_x" $((menu + show_y))
        circuit=$(window "$title" "$session_seconds") || return 1
        toggle_switch "$places" "$form" "$circuit" A black_at || return 1 # A closes,
        toggle_switch "$places" "$form" "$circuit" B black_at || return 1 # B closes,
        toggle_switch "$places" "$form" "$circuit" A white_at || return 1 # A opens
        designed "$places" "$form" btClose || return 1
        session_click "$circuit" $((DESIGNED_X + DESIGNED_W / 2)) $((DESIGNED_Y + DESIGNED_H / 2))
        window_gone "$title" "$session_seconds" || return 1
        echo "circuit $number shown, switched and closed"
    done
    session_click "$main" 20 $((menu / 2)) # File
    wait_for "$session_seconds" find_popup \
        || { echo "FAIL: the File menu did not open" >&2; return 1; }
    session_click "$popup" 30 12 # its first item, Exit
}

ended() { ! kill -0 "$1" 2>/dev/null; }

# Waits for the program (a background job of the caller) to end after Exit,
# and sets session_status to its exit status.
await_exit() {
    local pid=$1 seconds=$2
    if ! wait_for "$seconds" ended "$pid"; then
        echo "FAIL: the program did not end within $seconds s of File > Exit"
        return 1
    fi
    wait "$pid"
    # shellcheck disable=SC2034  # read by the caller
    session_status=$?
}
