# A short session with the real program through real input, for the tests
# that watch it from outside (strace, valgrind): both circuit windows shown,
# their switches clicked, each closed with its Close button, then File > Exit.
# Sourced; needs xdotool, xprop and a desktop (tests/desktop/with-desktop.sh).
# shellcheck shell=bash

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
}

# Waits for the visible window with exactly this title and prints its id.
# Under valgrind the program is some twenty times slower, hence the patience.
await_window() {
    local title=$1 seconds=${2:-60} id=
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --limit 1 --name "^$title\$" 2>/dev/null) && [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "FAIL: no window \"$title\" within $seconds s" >&2; return 1; }
    echo "$id"
}

await_gone() {
    local title=$1 seconds=${2:-60}
    for _ in $(seq $((seconds * 10))); do
        xdotool search --onlyvisible --limit 1 --name "^$title\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "FAIL: the window \"$title\" is still there after $seconds s" >&2
    return 1
}

session_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep "${session_pause:-0.2}"
}

# The program's visible popup menus (xprop is in x11-utils).
session_popups() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^voltwise$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_MENU' && echo "$id"
    done
}

drive_session() {
    local main circuit implementation menu popup
    main=$(await_window "Logic gates: XOR") || return 1
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The client area below the menu bar is 814 by 696.
    menu=$((HEIGHT - 696))
    for implementation in 1 2; do
        # The Show buttons: 94 by 31 at (712, 280) and (712, 656).
        session_click "$main" 759 $((menu + (implementation == 1 ? 295 : 671)))
        circuit=$(await_window "XOR gate: Implementation $implementation") || return 1
        session_click "$circuit" 100 50    # switch A
        session_click "$circuit" 100 200   # switch B
        session_click "$circuit" 100 50
        session_click "$circuit" 1135 304  # Close
        await_gone "XOR gate: Implementation $implementation" || return 1
    done
    session_click "$main" 20 $((menu / 2))  # File
    for _ in $(seq 600); do
        popup=$(session_popups | head -n 1)
        [ -n "$popup" ] && break
        sleep 0.1
    done
    [ -n "$popup" ] || { echo "FAIL: the File menu did not open" >&2; return 1; }
    session_click "$popup" 30 12             # its first item, Exit
}

# Waits for the program (a background job of the caller) to end after Exit,
# and sets session_status to its exit status.
await_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the program did not end within $seconds s of File > Exit"
        return 1
    fi
    wait "$pid"
    # shellcheck disable=SC2034  # read by the caller
    session_status=$?
}
