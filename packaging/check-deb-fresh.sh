#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the Debian package installs on a bare Debian 12 or 13 with
# nothing but its declared Depends (no Recommends) and that the installed
# program shows its main window there. Makes a minbase root of the release
# with debootstrap, installs the package with apt, then an X server and
# xdotool, and starts voltwise.
# Run as root; needs debootstrap and network. Not part of CI.
# Usage: check-deb-fresh.sh [RELEASE] [DEB]
#   RELEASE bookworm (Debian 12, the default) or trixie (Debian 13)
#   DEB     the package, built on RELEASE (default: on this machine's release,
#           packed now with cpack from build/, which must be configured with
#           the packaging folder; on another, built from the commit checked
#           out here in a second bare root of RELEASE)
# shellcheck disable=SC2317,SC2016  # the clean-up is reached through the trap;
# the scripts run in the root expand their own variables
set -euo pipefail

[ "$(id -u)" -eq 0 ] || { echo "check-deb-fresh.sh: run as root" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/debian-root.sh
source "$repo/scripts/debian-root.sh"
release=${debian_root_releases[0]}
if [ $# -ge 1 ] && [[ $1 != *.deb ]]; then release=$1; shift; fi
debian_root_check_release "$release" || exit 2
work=$(mktemp -d /var/tmp/voltwise-deb-fresh.XXXXXX)
root=$work/root
builder=$work/builder

cleanup() {
    local status=$? kept=0 r
    for r in "$builder" "$root"; do
        [ -d "$r" ] || continue
        debian_root_unmount "$r" || kept=1
    done
    if [ "$kept" -eq 0 ]; then
        rm -rf --one-file-system "$work"
    else
        echo "check-deb-fresh.sh: leaving $work alone" >&2
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

start=$SECONDS
debian_root_make "$root" "$release" >"$work/debootstrap.log" 2>&1 \
    || { tail -n 20 "$work/debootstrap.log"; exit 1; }
t_bootstrap=$((SECONDS - start))

# dpkg-shlibdeps names the libraries of the release it runs on, so a package
# for another release than this machine's is built in a copy of the bare root,
# which then goes: nothing the build installs may stand in for a Depends.
build_in_root() {
    cp -a "$root" "$builder"
    git init -q "$builder/root/voltwise"
    git -C "$builder/root/voltwise" fetch -q "$repo" HEAD
    git -C "$builder/root/voltwise" checkout -q --detach FETCH_HEAD
    echo "Building $(git -C "$builder/root/voltwise" log -1 --format='%h %s') on $release"
    debian_root_mount "$builder"
    debian_root_run "$builder" bash -c '
        set -e
        apt-get update -q
        apt-get install -y -q --no-install-recommends dpkg-dev file
        cd /root/voltwise
        bash scripts/setup.sh
        cpack -G DEB --config build/CPackConfig.cmake -B /root/deb' >"$work/build.log" 2>&1 \
        || { tail -n 30 "$work/build.log"; return 1; }
    mkdir -p "$work/deb"
    cp "$builder"/root/deb/voltwise_*.deb "$work/deb/"
    debian_root_unmount "$builder"
    rm -rf --one-file-system "$builder"
}

# shellcheck source=/dev/null
here_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
start=$SECONDS
if [ $# -ge 1 ]; then
    deb=$(realpath "$1")
elif [ "$here_release" = "$release" ]; then
    cpack -G DEB --config "$repo/build/CPackConfig.cmake" -B "$work/deb" >/dev/null
    deb=$(echo "$work"/deb/voltwise_*.deb)
else
    build_in_root
    deb=$(echo "$work"/deb/voltwise_*.deb)
fi
t_build=$((SECONDS - start))
[ -f "$deb" ] || { echo "check-deb-fresh.sh: no package $deb" >&2; exit 2; }
echo "Package: $deb"
cp "$deb" "$root/tmp/"

debian_root_mount "$root"
in_root() { debian_root_run "$root" "$@"; }

# The package alone first, so that nothing the check itself needs can stand
# in for a missing Depends.
start=$SECONDS
in_root apt-get update -q >/dev/null
in_root bash -c 'cd /tmp && apt-get install -y -q --no-install-recommends ./voltwise_*.deb' \
    >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log"; exit 1; }
t_install=$((SECONDS - start))
fonts=$(in_root fc-list : family)
grep -qx 'Liberation Sans' <<<"$fonts" || { echo "FAIL: Liberation Sans is not installed; fonts: $fonts"; exit 1; }
grep -qx 'DejaVu Sans Mono' <<<"$fonts" || { echo "FAIL: DejaVu Sans Mono is not installed; fonts: $fonts"; exit 1; }

in_root apt-get install -y -q --no-install-recommends xvfb xdotool dbus-daemon >"$work/tools.log" 2>&1 \
    || { tail -n 30 "$work/tools.log"; exit 1; }

start=$SECONDS
status=0
in_root bash -c '
    set -u
    mkdir -m 700 -p /tmp/run
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log &
    trap "kill $! 2>/dev/null" EXIT
    for _ in $(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
    [ -s /tmp/display ] || { echo "FAIL: Xvfb did not start"; cat /tmp/xvfb.log; exit 1; }
    export DISPLAY=:$(head -n1 /tmp/display) XDG_RUNTIME_DIR=/tmp/run
    dbus-run-session -- bash -c "
        voltwise 2>/tmp/voltwise.log &
        program=\$!
        timeout 20 xdotool search --sync --onlyvisible --name \"^Logic gates: XOR\\\$\" >/dev/null
        found=\$?
        kill -0 \$program 2>/dev/null || found=1
        kill \$program 2>/dev/null
        exit \$found
    " 2>/dev/null || { echo "FAIL: no window \"Logic gates: XOR\""; cat /tmp/voltwise.log; exit 1; }
' || status=$?
t_run=$((SECONDS - start))

echo
echo "Release:          $release"
echo "debootstrap:      ${t_bootstrap}s"
echo "build package:    ${t_build}s"
echo "install package:  ${t_install}s"
echo "start program:    ${t_run}s"
echo "Packages the install brought: $(grep -c '^Setting up ' "$work/install.log")"
echo "Result: $([ "$status" -eq 0 ] && echo "passed: the main window appeared" || echo "FAILED ($status)")"
exit "$status"
