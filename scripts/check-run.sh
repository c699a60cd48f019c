#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Part of scripts/fresh-machine.sh: starts the README's first command in the
# Debian root ROOT, on the X display this runs on (tests/desktop/with-desktop.sh
# gives it one), as a user would start it on a desktop whose program is
# already built. Passes when nothing is installed and nothing is built again,
# the explanation window appears, and closing it by the window manager's close
# (openbox's Alt+F4) ends the program with status 0.
# Usage: with-desktop.sh bash check-run.sh ROOT LOG
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$1 log=$2
# shellcheck source=scripts/debian-root.sh
source "$repo/scripts/debian-root.sh"
# shellcheck source=tests/desktop/find-window.sh
source "$repo/tests/desktop/find-window.sh"

fail() { echo "FAIL: $*" >&2; sed 's/^/  run.sh: /' "$log" >&2; exit 1; }

# The X server listens on an abstract socket too, which the root shares; the
# root has no session bus, and an address that leads nowhere keeps libdbus
# from starting one that would outlive the program.
debian_root_run "$root" env DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    bash -c 'cd /root/voltwise && exec bash scripts/run.sh' >"$log" 2>&1 &
program=$!

# A first start in a new root reads everything from a cold disk.
if ! main=$(window "Logic gates: XOR" 60); then
    kill "$program" 2>/dev/null
    fail "the explanation window did not appear"
fi
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
window_gone "Logic gates: XOR" 15 || { kill "$program"; fail "Alt+F4 did not close the window"; }
exited() { ! kill -0 "$program" 2>/dev/null; }
wait_for 15 exited || { kill "$program"; fail "the program did not end when its window closed"; }
wait "$program"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

grep -q '^Installing: ' "$log" && fail "run.sh installed packages again"
grep -qE '^\[ *[0-9]+%\] (Building|Linking|Generating)' "$log" && fail "run.sh built something again"
echo "run.sh on $DISPLAY: the window appeared and closed; status 0; nothing installed or built"
