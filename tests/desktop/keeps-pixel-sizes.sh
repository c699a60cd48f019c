#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# On a desktop that asks for 192 dpi, the windows keep their designed pixel
# sizes, the client sizes their forms give (TABLE, formgeometry.txt), the
# explanation window's below its menu bar.
# Run inside with-desktop.sh: keeps-pixel-sizes.sh PROGRAM TABLE
set -euo pipefail
program=$1 places=$2

# What desktops set for high-resolution screens, and what Qt scales by.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

source "$(dirname "$0")/find-window.sh"

size() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }

designed "$places" fVoltwise fVoltwise
main=$(size "$(window "Logic gates: XOR")")
echo "explanation window: $main"
read -r width height <<<"${main/x/ }"
# A menu bar of up to 53 rows.
if [ "$width" -ne "$DESIGNED_W" ] || [ "$height" -lt "$DESIGNED_H" ] \
    || [ "$height" -gt $((DESIGNED_H + 53)) ]; then
    echo "FAIL: expected $DESIGNED_W x ($DESIGNED_H + menu bar)" >&2
    exit 1
fi

# The focus starts on the first Show button.
xdotool key space
designed "$places" fXOR1 fXOR1
circuit=$(size "$(window "XOR gate: Implementation 1")")
echo "circuit window: $circuit"
[ "$circuit" = "${DESIGNED_W}x$DESIGNED_H" ] || { echo "FAIL: expected ${DESIGNED_W}x$DESIGNED_H" >&2; exit 1; }
echo "PASS"
