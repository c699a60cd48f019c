#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Unpacks the package built by deb.sh into a scratch folder and starts the
# unpacked program on its own X server with a private session bus: the main
# window must appear. Catches a package whose program cannot start outside the
# build tree.
# Usage: deb-starts.sh DEB_DIR
set -euo pipefail
out=$1

for tool in Xvfb xdotool dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (packages xvfb, xdotool, dbus)"
        exit 77
    fi
done
debs=("$out"/voltwise_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no package in $out; packaging_deb makes it"; exit 1; }

tmp=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
dpkg -x "${debs[0]}" "$tmp/root"

# -displayfd picks a free display itself, so parallel tests cannot collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
# shellcheck source=tests/wait.sh
source "$(dirname "$0")/../../tests/wait.sh"
display_written() { [ -s "$tmp/display" ] || ! kill -0 "$xvfb" 2>/dev/null; }
if ! wait_for 10 display_written || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "FAIL: Xvfb did not start"
    cat "$tmp/xvfb.log"
    exit 1
fi
display=:$(head -n1 "$tmp/display")

# The real platform plugin, not whatever the caller's environment asks for.
mkdir -m 700 "$tmp/run"
# shellcheck disable=SC2016  # the inner script expands its own arguments
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" HOME="$tmp" XDG_RUNTIME_DIR="$tmp/run" \
    dbus-run-session -- bash -c '
        "$1/usr/bin/voltwise" 2>"$2/stderr" &
        program=$!
        status=0
        if ! timeout 20 xdotool search --sync --onlyvisible --name "^Logic gates: XOR\$" >/dev/null; then
            echo "FAIL: no window \"Logic gates: XOR\" within 20 s"
            status=1
        elif ! kill -0 "$program" 2>/dev/null; then
            echo "FAIL: the program ended after showing its window"
            status=1
        fi
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
        if [ "$status" -ne 0 ]; then echo "program output:"; cat "$2/stderr"; fi
        exit "$status"
    ' bash "$tmp/root" "$tmp"
echo "the unpacked program shows its main window"
