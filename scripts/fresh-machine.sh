#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the README's promise that scripts/test.sh alone sets up, builds and
# passes on a fresh Debian 12 or 13: makes a bare minbase root of the release,
# puts a clean clone of the commit checked out here (HEAD; uncommitted changes
# are not part of it) in it and runs the command there under chroot.
# Run as root; needs debootstrap and network. CI runs it for Debian 13.
# Usage: fresh-machine.sh [--keep] [RELEASE] [DIR]
#   RELEASE bookworm (Debian 12, the default) or trixie (Debian 13)
#   DIR     where the root goes, as a path with a slash (default: a new
#           folder under /var/tmp)
#   --keep  leave the root in place; a later run on the same DIR reuses it
#           (then nothing is left to install, so only the build is tested afresh)
# shellcheck disable=SC2317  # the clean-up is reached through the trap
set -euo pipefail

keep=0
if [ "${1:-}" = --keep ]; then keep=1; shift; fi
[ "$(id -u)" -eq 0 ] || { echo "fresh-machine.sh: run as root" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/debian-root.sh
source "$repo/scripts/debian-root.sh"
release=${debian_root_releases[0]}
case "${1:-}" in
    */*|'') ;;
    *) release=$1; shift ;;
esac
debian_root_check_release "$release" || exit 2
root=$(realpath -m "${1:-$(mktemp -d /var/tmp/voltwise-fresh.XXXXXX)}")
marker=$root/.voltwise-fresh-root

# The root is deleted at the end, so never adopt a folder that holds anything else.
if [ "$root" = / ] || { [ -n "$(ls -A "$root" 2>/dev/null)" ] && [ ! -e "$marker" ]; }; then
    echo "fresh-machine.sh: $root is not empty and not one of ours" >&2; exit 2
fi
mkdir -p "$root"
# The root's / : mktemp makes it private, and then only root could use it (apt
# downloads as _apt).
chmod 755 "$root"
touch "$marker"
log=$(mktemp /tmp/voltwise-fresh-log.XXXXXX)

cleanup() {
    local status=$?
    if ! debian_root_unmount "$root"; then
        echo "fresh-machine.sh: leaving $root alone" >&2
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

start=$SECONDS
debian_root_make "$root" "$release" \
    || { echo "fresh-machine.sh: no $release root could be made in $root" >&2; exit 1; }
t_bootstrap=$((SECONDS - start))

rm -rf "$root/root/voltwise"
git init -q "$root/root/voltwise"
git -C "$root/root/voltwise" fetch -q "$repo" HEAD
git -C "$root/root/voltwise" checkout -q --detach FETCH_HEAD
echo "Testing $(git -C "$root/root/voltwise" log -1 --format='%h %s') on $release"
if [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
    echo "fresh-machine.sh: $repo has uncommitted changes; they are not tested" >&2
fi

debian_root_mount "$root"
in_root() { debian_root_run "$root" bash -c 'cd /root/voltwise && "$@"' bash "$@"; }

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
    # setup.sh has installed all that the end-to-end tests need: none may skip.
    in_root env VOLTWISE_REQUIRE_DESKTOP=1 bash scripts/test.sh || status=$?
    t_tests=$((SECONDS - start))
fi

echo
echo "Release:         $release"
echo "debootstrap:     ${t_bootstrap}s"
echo "set-up + build:  ${t_setup}s"
echo "tests:           ${t_tests}s"
echo "Installed by setup.sh: ${installed:-nothing}"
echo "Result: $([ "$status" -eq 0 ] && echo passed || echo "FAILED ($status)")"
exit "$status"
