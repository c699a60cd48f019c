#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with CPack into OUT_DIR (the start-up test uses it
# from there) and checks its control fields and contents.
# Usage: deb.sh BUILD_DIR OUT_DIR PROJECT_VERSION
set -euo pipefail
build=$1 out=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v dpkg-shlibdeps >/dev/null; then
    echo "SKIP: dpkg-shlibdeps is not installed (package dpkg-dev)"
    exit 77
fi

rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
debs=("$out"/voltwise_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: no single voltwise_*.deb in $out"
    exit 1
fi
deb=${debs[0]}
echo "built $(basename "$deb")"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = voltwise ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), the project is $version"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

# Each Qt library the program links must come from a package that Depends
# names, whatever this release calls it (as dpkg-shlibdeps found it here).
depends=$(field Depends)
declared=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ (:].*//; /^$/d' | sort -u)
declares() { grep -qx "$1" <<<"$declared"; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg -x "$deb" "$unpacked"
program=$unpacked/usr/bin/voltwise
qt_libraries=$(objdump -p "$program" | awk '$1 == "NEEDED" && $2 ~ /^libQt6/ {print $2}')
[ -n "$qt_libraries" ] || fail "the program links no Qt library"
for library in $qt_libraries; do
    path=$(ldd "$program" | awk -v lib="$library" '$1 == lib {print $3}')
    if [ ! -f "$path" ]; then
        fail "$library is not found on this system"
        continue
    fi
    owner=$(dpkg -S "$(realpath "$path")" 2>/dev/null | cut -d: -f1)
    if [ -z "$owner" ]; then
        fail "no package installs $path"
    elif ! declares "$owner"; then
        fail "Depends lacks $owner, which holds $library: $depends"
    fi
done
for package in fonts-dejavu-core fonts-liberation2; do
    declares "$package" || fail "Depends lacks $package: $depends"
done

actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | sort)
if [ "$actual" != "$(sort "$here/installed-files.txt")" ]; then
    fail "package contents differ from installed-files.txt:"
    diff <(sort "$here/installed-files.txt") <(echo "$actual") || true
fi
# Everything is root's, and the program stays executable.
listing=$(dpkg-deb -c "$deb")
owners=$(awk '{print $2}' <<<"$listing" | sort -u)
[ "$owners" = root/root ] || fail "owners in the package: $owners"
grep -qE '^-rwxr-xr-x .* \./usr/bin/voltwise$' <<<"$listing" || fail "usr/bin/voltwise is not mode 755"

[ "$failures" -eq 0 ] || exit 1
echo "Depends: $depends"
