#!/usr/bin/env bash
# Checks the README's promise that scripts/test.sh alone sets up, builds and
# passes on a fresh Debian 12: makes a bare minbase root, puts a clean clone of
# the committed main branch in it and runs the command there under chroot.
# Run as root; needs debootstrap and network. Not part of CI.
# Usage: fresh-machine.sh [--keep] [DIR]
#   DIR    where the root goes (default: a new folder under /var/tmp)
#   --keep leave the root in place; a later run on the same DIR reuses it
#          (then nothing is left to install, so only the build is tested afresh)
# shellcheck disable=SC2317  # the clean-up is reached through the trap
set -euo pipefail

keep=0
if [ "${1:-}" = --keep ]; then keep=1; shift; fi
[ "$(id -u)" -eq 0 ] || { echo "fresh-machine.sh: run as root" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$(realpath -m "${1:-$(mktemp -d /var/tmp/voltwise-fresh.XXXXXX)}")
marker=$root/.voltwise-fresh-root

# The root is deleted at the end, so never adopt a folder that holds anything else.
if [ "$root" = / ] || { [ -n "$(ls -A "$root" 2>/dev/null)" ] && [ ! -e "$marker" ]; }; then
    echo "fresh-machine.sh: $root is not empty and not one of ours" >&2; exit 2
fi
mkdir -p "$root"
touch "$marker"
log=$(mktemp /tmp/voltwise-fresh-log.XXXXXX)

mounted_under_root() { findmnt -rn -o TARGET | grep -E "^$root(/|$)" || true; }

cleanup() {
    local status=$? pid m
    # Anything still running in the root (a daemon a package started, a stray
    # X server) would keep /dev busy; these are all ours.
    for pid in /proc/[0-9]*; do
        if [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ]; then
            kill -9 "${pid#/proc/}" 2>/dev/null || true
        fi
    done
    for m in dev/shm dev/pts dev sys proc; do
        if mountpoint -q "$root/$m"; then umount "$root/$m" || umount -l "$root/$m" || true; fi
    done
    if [ -n "$(mounted_under_root)" ]; then
        echo "fresh-machine.sh: still mounted, leaving $root alone:" >&2
        mounted_under_root >&2
    elif [ "$keep" -eq 1 ]; then
        echo "Root kept in $root"
    else
        rm -rf --one-file-system "$root"
    fi
    rm -f "$log"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Use the mirror this machine already uses.
urls=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
           /etc/apt/sources.list.d/*.sources 2>/dev/null \
       | grep -v '^[[:space:]]*#' | grep -oE 'https?://[^[:space:]]+' || true)
mirror=$(grep -E '/debian/?$' <<<"$urls" | head -n1 || true)
security=$(grep -E '/debian-security/?$' <<<"$urls" | head -n1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}

start=$SECONDS
if [ -x "$root/usr/bin/apt-get" ]; then
    echo "Reusing the root in $root"
else
    debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
t_bootstrap=$((SECONDS - start))

# An installed system has the updates and security suites too.
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Packages must not start their daemons inside a chroot (a real machine would,
# harmlessly); they would outlive the run and pin the mounts.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

rm -rf "$root/root/voltwise"
git clone -q --branch main --single-branch "$repo" "$root/root/voltwise"
echo "Testing $(git -C "$root/root/voltwise" log -1 --format='%h %s')"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"

# A login's environment, not this shell's: nothing from the host leaks in.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c 'cd /root/voltwise && "$@"' bash "$@"
}

# setup.sh first, on its own, so the set-up and build get their own time;
# test.sh then finds everything in place and just runs the suite. If setup.sh
# fails, test.sh (which starts with it) would fail the same way.
start=$SECONDS
status=0
in_root bash scripts/setup.sh test 2>&1 | tee "$log" || status=$?
t_setup=$((SECONDS - start))
installed=$(sed -n 's/^Installing: //p' "$log")

t_tests=-
if [ "$status" -eq 0 ]; then
    start=$SECONDS
    in_root bash scripts/test.sh || status=$?
    t_tests=$((SECONDS - start))
fi

echo
echo "debootstrap:     ${t_bootstrap}s"
echo "set-up + build:  ${t_setup}s"
echo "tests:           ${t_tests}s"
echo "Installed by setup.sh: ${installed:-nothing}"
echo "Result: $([ "$status" -eq 0 ] && echo passed || echo "FAILED ($status)")"
exit "$status"
