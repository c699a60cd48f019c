#!/usr/bin/env bash
# Makes the README's pictures from the real program: the explanation window
# and both circuit windows with switch A closed, on a private desktop.
# Usage: scripts/screenshots.sh [output folder, default docs/]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")
if [ -z "${VOLTWISE_ON_PRIVATE_DESKTOP:-}" ]; then
    VOLTWISE_ON_PRIVATE_DESKTOP=1 exec tests/desktop/with-desktop.sh bash "$0" "$out"
fi
mkdir -p "$out"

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

# Crops the window with the given title, frame included.
shoot() {
    local id left right top bottom width height
    id=$(window "$1")
    sleep 0.5
    origin "$id"
    width=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
    height=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((X - left))+$((Y - top))" \
        +repage "$out/$2"
    echo "$out/$2"
}

click() { xdotool mousemove "$1" "$2" sleep 0.1 click 1; }

shoot "Logic gates: XOR" explanation.png
for n in 1 2; do
    origin "$(window "Logic gates: XOR")"
    menu_bar=$(( $(xwininfo -id "$(window "Logic gates: XOR")" | sed -n 's/.*Height: *//p') - 696 ))
    show_top=$([ "$n" = 1 ] && echo 280 || echo 656)
    click $((X + 759)) $((Y + menu_bar + show_top + 15))
    origin "$(window "XOR gate: Implementation $n")"
    click $((X + 100)) $((Y + 50))
    xdotool mousemove $((X + 600)) $((Y + 330))
    shoot "XOR gate: Implementation $n" "implementation$n.png"
    click $((X + 100)) $((Y + 50))
    click $((X + 1135)) $((Y + 304))
    sleep 0.3
done
