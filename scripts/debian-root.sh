# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that check the project on a bare Debian 12 or 13:
# making, entering and removing a minbase root. Run as root; needs debootstrap.
# shellcheck shell=bash disable=SC2317

# The releases the project is checked on; the first is the default.
debian_root_releases=(bookworm trixie)

# Fails, saying which releases there are, unless $1 is one of them.
debian_root_check_release() {
    local release
    for release in "${debian_root_releases[@]}"; do
        [ "$1" = "$release" ] && return 0
    done
    echo "unknown release '$1'; one of: ${debian_root_releases[*]}" >&2
    return 1
}

# Makes a minbase root of release $2 (default bookworm) in $1, or reuses one
# already there, from the mirror this machine already uses, with the suites an
# installed system has.
debian_root_make() {
    local root=$1 release=${2:-${debian_root_releases[0]}} urls mirror security
    debian_root_check_release "$release" || return 1
    urls=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
               /etc/apt/sources.list.d/*.sources 2>/dev/null \
           | grep -v '^[[:space:]]*#' | grep -oE 'https?://[^[:space:]]+' || true)
    mirror=$(grep -E '/debian/?$' <<<"$urls" | head -n1 || true)
    security=$(grep -E '/debian-security/?$' <<<"$urls" | head -n1 || true)
    mirror=${mirror:-http://deb.debian.org/debian}
    security=${security:-http://deb.debian.org/debian-security}

    if [ -x "$root/usr/bin/apt-get" ]; then
        local had
        # shellcheck source=/dev/null
        had=$(. "$root/etc/os-release" && echo "${VERSION_CODENAME:-}")
        if [ "$had" != "$release" ]; then
            echo "the root in $root is ${had:-of no known release}, not $release" >&2
            return 1
        fi
        echo "Reusing the $release root in $root"
    else
        debootstrap --variant=minbase "$release" "$root" "$mirror" || return 1
    fi
    cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror $release main
deb $mirror $release-updates main
deb $security $release-security main
SOURCES
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # Packages must not start their daemons inside a chroot (a real machine
    # would, harmlessly); they would outlive the run and pin the mounts.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
}

debian_root_mount() {
    local root=$1
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs tmpfs "$root/dev/shm"
}

# Runs a command in the root with a login's environment, not this shell's,
# so that nothing from the host leaks in.
debian_root_run() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

debian_root_mounts() { findmnt -rn -o TARGET | grep -E "^$1(/|$)" || true; }

# Ends whatever still runs in the root (a daemon a package started, a stray X
# server would keep /dev busy; all of it is ours) and unmounts it. Fails,
# listing the mounts, when something stays mounted: the root must then not be
# deleted.
debian_root_unmount() {
    local root=$1 pid m
    for pid in /proc/[0-9]*; do
        if [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ]; then
            kill -9 "${pid#/proc/}" 2>/dev/null || true
        fi
    done
    for m in dev/shm dev/pts dev sys proc; do
        if mountpoint -q "$root/$m"; then umount "$root/$m" || umount -l "$root/$m" || true; fi
    done
    if [ -n "$(debian_root_mounts "$root")" ]; then
        echo "still mounted under $root:" >&2
        debian_root_mounts "$root" >&2
        return 1
    fi
}
