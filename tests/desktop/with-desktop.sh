#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a private desktop of its own: an Xvfb server on a free
# display, the openbox window manager and a D-Bus session bus, none of which
# the user's own desktop or another run can see. Everything started here is
# ended on the way out, whatever way that is.
#
# Usage: with-desktop.sh COMMAND [ARGUMENT...]
# Exits with the command's status, or with 77 (which CTest counts as skipped)
# when no desktop can be set up on this machine.
#
# VOLTWISE_XVFB names the X server to start (default Xvfb); pointing it at a
# program that fails is how to see the skipping path on a machine that has one.
# VOLTWISE_SCREEN gives the screen's size (default 1600x1000).
# With VOLTWISE_REQUIRE_DESKTOP set, failing to set up a desktop fails instead.
set -u

readonly SKIP=77
readonly STARTUP_SECONDS=10

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/voltwise-desktop.XXXXXX") || exit 1
xvfb_pid='' openbox_pid='' dbus_pid='' command_pid=''

finish() {
    local status=$?
    trap - EXIT INT TERM HUP
    # The command's whole process group, so that whatever it started goes
    # with it even if it dies before it can end them itself; the server last,
    # since everything else is its client.
    [ -n "$command_pid" ] && kill -TERM -- "-$command_pid" 2>/dev/null
    for pid in "$openbox_pid" "$dbus_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
    done
    for pid in "$command_pid" "$openbox_pid" "$dbus_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

skip() {
    echo "SKIPPED: no desktop for the end-to-end tests: $*" >&2
    [ -s "$work/xvfb.log" ] && sed 's/^/  Xvfb: /' "$work/xvfb.log" >&2
    # CI has every package the desktop needs, so there a skip is a failure.
    [ -z "${VOLTWISE_REQUIRE_DESKTOP:-}" ] || exit 1
    exit "$SKIP"
}

# shellcheck source=tests/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/../wait.sh"

# Polls until the command succeeds or the start-up time is over.
await() {
    wait_for "$STARTUP_SECONDS" "$@"
}

xvfb=${VOLTWISE_XVFB:-Xvfb}
command -v "$xvfb" >/dev/null 2>&1 || skip "'$xvfb' is not installed (Debian package xvfb)"
command -v openbox >/dev/null 2>&1 || skip "openbox is not installed (Debian package openbox)"
command -v xprop >/dev/null 2>&1 || skip "xprop is not installed (Debian package x11-utils)"

# Settings, caches and runtime files of everything below stay in the
# scratch folder: the user's own openbox configuration would change the
# frames the tests measure.
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"

if command -v dbus-daemon >/dev/null 2>&1; then
    # Made here, not by the daemon's redirection, which runs only once the
    # background shell gets to it, maybe after the first look for the address.
    : >"$work/bus"
    dbus-daemon --session --nofork --nopidfile --address="unix:dir=$work" \
        --print-address=3 \
        3>"$work/bus" >/dev/null 2>&1 &
    dbus_pid=$!
    await grep -q . "$work/bus" || skip "the D-Bus session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
else
    # An address that leads nowhere keeps libdbus from launching a bus of
    # its own that would outlive the run.
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
fi
export DBUS_SESSION_BUS_ADDRESS

# The server picks a free display itself and writes its number once it
# accepts connections; then openbox takes it over. With many desktops
# starting at once (a suite run beside another), openbox sometimes could not
# open the display that its server had just written ("Failed to open the
# display"): then the server and openbox are started again, up to three times.
display_written() { grep -q '^[0-9][0-9]*$' "$work/display" || ! kill -0 "$xvfb_pid" 2>/dev/null; }
# A window manager announces itself with this property on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2 3; do
    : >"$work/display"
    "$xvfb" -displayfd 3 -screen 0 "${VOLTWISE_SCREEN:-1600x1000}x24" -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    await display_written
    kill -0 "$xvfb_pid" 2>/dev/null || { xvfb_pid=''; skip "the X server '$xvfb' did not start"; }
    number=$(head -n 1 "$work/display")
    [ -n "$number" ] || skip "the X server '$xvfb' gave no display number within ${STARTUP_SECONDS}s"
    export DISPLAY=":$number"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    await wm_running && break
    sed 's/^/  openbox: /' "$work/openbox.log" >&2
    echo "openbox did not take over the display $DISPLAY (attempt $attempt of 3)" >&2
    kill "$openbox_pid" "$xvfb_pid" 2>/dev/null
    wait "$openbox_pid" "$xvfb_pid" 2>/dev/null
    openbox_pid='' xvfb_pid=''
done
[ -n "$openbox_pid" ] || skip "openbox did not take over the display of any of three X servers"

echo "Desktop $DISPLAY: Xvfb $xvfb_pid, openbox $openbox_pid, bus ${dbus_pid:-none}"
# A desktop test program started by hand runs itself again in here; this
# tells it that it is on its desktop.
export VOLTWISE_TEST_DESKTOP=$DISPLAY
# In the background, so that a signal reaches the traps at once rather than
# when the command happens to end, and in a process group of its own (job
# control), so that the traps can end all of it.
set -m
QT_QPA_PLATFORM=xcb "$@" &
command_pid=$!
set +m
# The traps still end the group: whatever the command left running goes too.
wait "$command_pid"
