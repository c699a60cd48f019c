#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# On a desktop that asks for 192 dpi, the windows keep their designed pixel
# sizes: the explanation window 814 wide, the first circuit window 1196 x 338.
# Run inside with-desktop.sh: keeps-pixel-sizes.sh PROGRAM
set -euo pipefail
program=$1

# What desktops set for high-resolution screens, and what Qt scales by.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

source "$(dirname "$0")/find-window.sh"

size() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }

main=$(size "$(window "Logic gates: XOR")")
echo "explanation window: $main"
case $main in
    814x7[0-4][0-9]) ;;  # 696 below a menu bar of up to 53 rows
    *) echo "FAIL: expected 814 x (696 + menu bar)" >&2; exit 1 ;;
esac

# The focus starts on the first Show button.
xdotool key space
circuit=$(size "$(window "XOR gate: Implementation 1")")
echo "circuit window: $circuit"
[ "$circuit" = 1196x338 ] || { echo "FAIL: expected 1196x338" >&2; exit 1; }
echo "PASS"
