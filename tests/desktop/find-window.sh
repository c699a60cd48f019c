# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts that drive the program on a desktop.
# shellcheck shell=bash
# shellcheck source=tests/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wait.sh"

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
