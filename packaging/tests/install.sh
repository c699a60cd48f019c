#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks that each file lands
# where desktops look for it and passes the validators distributions run.
# Usage: install.sh BUILD_DIR PROJECT_VERSION
set -euo pipefail
build=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
id=io.github.voltwise.Voltwise

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (packages desktop-file-utils, appstream)"
        exit 77
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Exactly these files: a missing one breaks the menu or the icon, a stray one
# (a test program, a static library) would end up in the package too.
actual=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
if [ "$actual" != "$(sort "$here/installed-files.txt")" ]; then
    fail "installed files differ from installed-files.txt:"
    diff <(sort "$here/installed-files.txt") <(echo "$actual") || true
fi
[ -x "$prefix/bin/voltwise" ] || fail "bin/voltwise is not executable"

# An icon theme trusts the folder name; a picture of another size is scaled
# badly or skipped.
for png in "$prefix"/share/icons/hicolor/*/apps/voltwise.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    size="$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))x$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))"
    [ "$(head -c8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$folder icon is not a PNG"
    [ "$size" = "$folder" ] || fail "icon in $folder is $size"
done

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$desktop" ]; then
    # Hints fail too: a second main category lists the program twice in a menu.
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
    [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "Icon=$icon_name is not installed"
fi
if [ -f "$metainfo" ]; then
    # Every issue fails but one: the project has no public homepage yet, which
    # a packager adds (see the README). AppStream before 1.0 knows neither
    # that issue nor the developer element (an info there), so it fails on
    # warnings and errors only.
    strict=()
    appstream=$(appstreamcli --version | grep -oE '[0-9]+\.[0-9.]+' | head -n1)
    if [ "${appstream%%.*}" -ge 1 ]; then
        strict=(--strict --override=url-homepage-missing=pedantic)
    fi
    out=$(appstreamcli validate --no-net --pedantic "${strict[@]}" "$metainfo" 2>&1) \
        || fail "appstreamcli validate: $out"
    # The tree check also ties the metainfo to its desktop file and icon.
    out=$(appstreamcli validate-tree --no-net "${strict[@]}" "$prefix" 2>&1) \
        || fail "appstreamcli validate-tree: $out"
    release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
    [ "$release" = "$version" ] || fail "newest release in the metainfo is $release, the project is $version"
    ! grep -n '@' "$metainfo" || fail "the build left names between @ signs in the metainfo"
    # The screenshots are the README's pictures, every one of them.
    shots=$(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo" | sort)
    pictures=$(cd "$here/../../docs" && ls ./*.png | sed 's|^\./||' | sort)
    [ "$shots" = "$pictures" ] || fail "screenshots ($(echo $shots)) are not docs/*.png ($(echo $pictures))"
fi
# The manual page and the changelog name the project's version too.
page_version=$(zcat "$prefix/share/man/man1/voltwise.1.gz" | sed -n 's/^\.TH .* "Voltwise \([^"]*\)".*/\1/p')
[ "$page_version" = "$version" ] || fail "the manual page is for version $page_version, the project is $version"
log_version=$(zcat "$prefix/share/doc/voltwise/changelog.gz" | sed -n '1s/^voltwise (\([^)]*\)).*/\1/p')
[ "$log_version" = "$version" ] || fail "the changelog's latest entry is $log_version, the project is $version"

[ "$failures" -eq 0 ] || exit 1
echo "installed tree is complete and valid"
