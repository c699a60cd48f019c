#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs lintian, Debian's package checker, on the package built by deb.sh: any
# error or warning fails; its notes (info, pedantic) are shown but pass.
# Usage: lintian.sh DEB_DIR
set -euo pipefail
out=$1

if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (package lintian)"
    exit 77
fi
debs=("$out"/voltwise_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no package in $out; packaging_deb makes it"; exit 1; }

# Lintian's AppStream check fails on anything appstreamcli validate-tree
# reports, and the appstreamcli of Debian 13 warns of the homepage that the
# project does not have yet (a packager adds it, see the README). That one
# warning alone is let through; any other issue still fails here, and
# packaging_install checks the metadata strictly.
suppress=()
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "${debs[0]}" "$tree"
issues=$(appstreamcli validate-tree --no-net "$tree" 2>&1 | grep -E '^[[:space:]]*[EW]:' || true)
if [ -n "$issues" ] && ! grep -qv 'url-homepage-missing' <<<"$issues"; then
    echo "lintian: letting through only the missing homepage: ${issues#"${issues%%[![:space:]]*}"}"
    suppress=(--suppress-tags appstream-metadata-validation-failed)
fi

# Lintian warns that it runs as root, which a test machine may well do.
lintian --fail-on error,warning --display-info --pedantic --display-experimental \
    --tag-display-limit 0 "${suppress[@]}" "${debs[0]}" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no errors or warnings in $(basename "${debs[0]}")"
