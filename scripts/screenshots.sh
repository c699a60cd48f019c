#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's pictures from the real program: the explanation window
# and every circuit window with switch A closed, on a private desktop. With
# --windows, of the Windows build under Wine (after scripts/windows.sh),
# into docs/windows/ by default. With --every-state, the insides of the
# windows without their frames instead, each circuit window in every position
# of its switches (implementationN-AB.png, A and B 1 where closed), with the
# forms' table and the circuits beside them: what the browser build's tests
# hold the browser's windows against.
# Usage: scripts/screenshots.sh [--windows | --every-state] [output folder, default docs/]   (after a build)
set -euo pipefail
cd "$(dirname "$0")/.."
windows=
every_state=
if [ "${1:-}" = --windows ]; then
    windows=1
    shift
elif [ "${1:-}" = --every-state ]; then
    every_state=1
    shift
fi
out=$(realpath -m "${1:-docs${windows:+/windows}}")
if [ -z "${VOLTWISE_ON_PRIVATE_DESKTOP:-}" ]; then
    export VOLTWISE_ON_PRIVATE_DESKTOP=1
    [ -z "$windows" ] || exec tests/windows/with-wine.sh build-windows/voltwise.exe 96 \
        bash "$0" --windows "$out"
    exec tests/desktop/with-desktop.sh bash "$0" ${every_state:+--every-state} "$out"
fi
mkdir -p "$out"
# Number, window, Show button and title of every circuit, from the program's own table.
mapfile -t circuits < <(build/voltwise_circuits)
[ ${#circuits[@]} -gt 0 ] || { echo "FAIL: build/voltwise_circuits lists no circuit" >&2; exit 1; }
# Where the forms place the elements.
places=build/formgeometry.txt

if [ -n "$windows" ]; then
    "$VOLTWISE_PROGRAM" &
else
    build/voltwise &
fi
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

# Sets CX and CY to the middle of an element as the forms place it.
middle() {
    designed "$places" "$1" "$2"
    CX=$((DESIGNED_X + DESIGNED_W / 2)) CY=$((DESIGNED_Y + DESIGNED_H / 2))
}

main=$(window "Logic gates: XOR")
origin "$main"
# The form's client area lies below the menu bar; near the bottom right of
# the second memo, the last part drawn, it shows cream.
designed "$places" fVoltwise fVoltwise
menu_bar=$(($(xwininfo -id "$main" | sed -n 's/.*Height: *//p') - DESIGNED_H))
designed "$places" fVoltwise Memo2
await_colour $((X + DESIGNED_X + DESIGNED_W - 16)) $((Y + menu_bar + DESIGNED_Y + DESIGNED_H - 20)) FFFBF0
if [ -n "$every_state" ]; then
    cp "$places" "$out/formgeometry.txt"
    printf '%s\n' "${circuits[@]}" >"$out/circuits.txt"
    # Crops the inside of the window with the given title.
    inside() {
        local id info
        id=$(window "$1")
        origin "$id"
        info=$(xwininfo -id "$id")
        import -window root -crop "$(sed -n 's/.*Width: *//p' <<<"$info")x$(sed -n 's/.*Height: *//p' <<<"$info")+$X+$Y" \
            +repage "$out/$2"
    }
    # The lamp of switch $1 as the screen shows it.
    lamp_pixels() {
        designed "$places" "$form" "sh${1^^}"
        import -window root -crop "${DESIGNED_W}x${DESIGNED_H}+$((X + DESIGNED_X))+$((Y + DESIGNED_Y))" rgb:- | md5sum
    }
    # Presses the key of a switch and waits for its lamp to change.
    press() {
        local key=$1 before
        before=$(lamp_pixels "$key")
        xdotool key "$key"
        wait_for 10 eval '[ "$(lamp_pixels "$key")" != "$before" ]' || { echo "FAIL: lamp $key stays as it was" >&2; exit 1; }
        sleep 0.3
    }
    inside "Logic gates: XOR" explanation.png
    for circuit in "${circuits[@]}"; do
        read -r number form show_x show_y title <<<"$circuit"
        click $((X + show_x)) $((Y + menu_bar + show_y))
        origin "$(window "$title")"
        designed "$places" "$form" Memo1
        xdotool mousemove $((X + 600)) $((Y + DESIGNED_Y + DESIGNED_H + 10))
        sleep 0.5
        inside "$title" "implementation$number-00.png"
        press a && inside "$title" "implementation$number-10.png"
        press b && inside "$title" "implementation$number-11.png"
        press a && inside "$title" "implementation$number-01.png"
        press b
        middle "$form" btClose
        click $((X + CX)) $((Y + CY))
        window_gone "$title"
        origin "$main"
    done
    # The Help and About boxes, chosen from the menu as a pupil does.
    for item in 0:'"Voltwise" Help':help.png 1:'About "Voltwise"':about.png; do
        IFS=: read -r index title file <<<"$item"
        click $((X + 64)) $((Y + menu_bar / 2))
        sleep 0.3
        click $((X + 74)) $((Y + menu_bar + 14 + 26 * index))
        window "$title" >/dev/null
        sleep 0.5
        inside "$title" "$file"
        xdotool key Return
        window_gone "$title"
        origin "$main"
    done
    # The explanation window in the languages whose scripts take faces of
    # their own: Devanagari, Arabic (right to left), Vietnamese's letters.
    kill "$program"
    wait "$program" 2>/dev/null || true
    for language in hi_IN ar_EG vi_VN; do
        LANG=$language.UTF-8 LC_ALL=$language.UTF-8 LANGUAGE= build/voltwise &
        program=$!
        wait_for 10 eval 'main=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n 1) && [ -n "$main" ]' \
            || { echo "FAIL: no window of the program in $language" >&2; exit 1; }
        origin "$main"
        designed "$places" fVoltwise Memo2
        # Right to left, the second memo's far corner is on the left.
        corner_x=$((X + DESIGNED_X + DESIGNED_W - 16))
        [ "$language" != ar_EG ] || corner_x=$((X + $(xwininfo -id "$main" | sed -n 's/.*Width: *//p') - DESIGNED_X - DESIGNED_W + 16))
        await_colour "$corner_x" $((Y + menu_bar + DESIGNED_Y + DESIGNED_H - 20)) FFFBF0
        info=$(xwininfo -id "$main")
        import -window root -crop "$(sed -n 's/.*Width: *//p' <<<"$info")x$(sed -n 's/.*Height: *//p' <<<"$info")+$X+$Y" \
            +repage "$out/explanation-${language%_*}.png"
        kill "$program"
        wait "$program" 2>/dev/null || true
    done
    exit 0
fi
shoot "Logic gates: XOR" explanation.png
for circuit in "${circuits[@]}"; do
    read -r number form show_x show_y title <<<"$circuit"
    click $((X + show_x)) $((Y + menu_bar + show_y))
    origin "$(window "$title")"
    # Switch A closed: its lever down on the contacts, lamp A lit. The
    # pointer waits below the memo, where it covers nothing.
    middle "$form" imSw1
    click $((X + CX)) $((Y + CY))
    designed "$places" "$form" Memo1
    xdotool mousemove $((X + 600)) $((Y + DESIGNED_Y + DESIGNED_H + 10))
    designed "$places" "$form" Shape13
    contact_top=$DESIGNED_Y
    designed "$places" "$form" shSw1b
    await_colour $((X + DESIGNED_X + 3)) $((Y + contact_top - DESIGNED_H + DESIGNED_H / 2)) 000000
    middle "$form" shA
    await_colour $((X + CX)) $((Y + CY)) 00FF00
    shoot "$title" "implementation$number.png"
    middle "$form" imSw1
    click $((X + CX)) $((Y + CY))
    middle "$form" btClose
    click $((X + CX)) $((Y + CY))
    window_gone "$title"
    origin "$main"
done
