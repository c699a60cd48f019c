#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's pictures from the real program: the explanation window
# and every circuit window with switch A closed, on a private desktop.
# Usage: scripts/screenshots.sh [output folder, default docs/]   (after a build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")
if [ -z "${VOLTWISE_ON_PRIVATE_DESKTOP:-}" ]; then
    VOLTWISE_ON_PRIVATE_DESKTOP=1 exec tests/desktop/with-desktop.sh bash "$0" "$out"
fi
mkdir -p "$out"
# Number, Show button and title of every circuit, from the program's own table.
mapfile -t circuits < <(build/voltwise_circuits)
[ ${#circuits[@]} -gt 0 ] || { echo "FAIL: build/voltwise_circuits lists no circuit" >&2; exit 1; }

build/voltwise &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

source tests/desktop/find-window.sh

# Sets X and Y, the screen position of a window's client area.
origin() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}

# The colour of one pixel on the screen, as six hexadecimal digits.
colour_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/.*#\([0-9A-F]\{6\}\).*/\1/p'
}
shows() { [ "$(colour_at "$1" "$2")" = "$3" ]; }

# Waits until the screen pixel at X, Y has the colour: the window is drawn.
await_colour() {
    wait_for 10 shows "$1" "$2" "$3" || { echo "FAIL: no $3 at $1,$2" >&2; exit 1; }
}

# Crops the window with the given title, frame included.
shoot() {
    local id left right top bottom width height
    id=$(window "$1")
    origin "$id"
    width=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
    height=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((X - left))+$((Y - top))" \
        +repage "$out/$2"
    echo "$out/$2"
}

click() { xdotool mousemove "$1" "$2" click 1; }

main=$(window "Logic gates: XOR")
origin "$main"
# The client area below the menu bar is 814 by 696; the second memo's cream
# reaches down to 640 there.
menu_bar=$(($(xwininfo -id "$main" | sed -n 's/.*Height: *//p') - 696))
await_colour $((X + 790)) $((Y + menu_bar + 620)) FFFBF0
shoot "Logic gates: XOR" explanation.png
for circuit in "${circuits[@]}"; do
    read -r number show_x show_y title <<<"$circuit"
    click $((X + show_x)) $((Y + menu_bar + show_y))
    origin "$(window "$title")"
    # Switch A closed: its lever down on the contacts, lamp A lit.
    click $((X + 100)) $((Y + 50))
    xdotool mousemove $((X + 600)) $((Y + 330))
    await_colour $((X + 95)) $((Y + 63)) 000000
    await_colour $((X + 192)) $((Y + 73)) 00FF00
    shoot "$title" "implementation$number.png"
    click $((X + 100)) $((Y + 50))
    click $((X + 1135)) $((Y + 304))
    window_gone "$title"
    origin "$main"
done
