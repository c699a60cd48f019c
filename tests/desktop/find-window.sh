# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts that drive the program on a desktop.
# shellcheck shell=bash
# shellcheck source=tests/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wait.sh"

# designed TABLE WINDOW ELEMENT sets DESIGNED_X, DESIGNED_Y, DESIGNED_W and
# DESIGNED_H to the element's rectangle as the forms place it, from the table
# the build writes (formgeometry.txt); the window's own name as ELEMENT gives
# its frame's position on the screen and its client size.
designed() {
    local row
    row=$(awk -v window="$2" -v element="$3" '$1 == window && $2 == element { print $3, $4, $5, $6 }' "$1")
    if [ -z "$row" ]; then
        echo "FAIL: $1 places no $3 in $2" >&2
        return 1
    fi
    read -r DESIGNED_X DESIGNED_Y DESIGNED_W DESIGNED_H <<<"$row"
}

# Sets found_window to the id of the visible window with exactly this title.
# A search while windows come and go can fail, hence polling rather than
# xdotool's --sync.
find_window() {
    found_window=$(xdotool search --onlyvisible --limit 1 --name "^$1\$" 2>/dev/null) \
        && [ -n "$found_window" ]
}

# Prints the id of the visible window with exactly this title, waiting up to
# SECONDS (default ten) for it.
window() {
    local title=$1 seconds=${2:-10}
    if ! wait_for "$seconds" find_window "$title"; then
        echo "FAIL: no window \"$title\" within $seconds s" >&2
        return 1
    fi
    echo "$found_window"
}

no_window() { ! find_window "$1"; }

# Waits up to SECONDS (default ten) until no visible window has this title.
window_gone() {
    local title=$1 seconds=${2:-10}
    if ! wait_for "$seconds" no_window "$title"; then
        echo "FAIL: the window \"$title\" is still there after $seconds s" >&2
        return 1
    fi
}
