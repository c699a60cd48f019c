#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when lupdate would change a .ts file: when a text in the sources has
# no message yet, or a message no longer has its text there. Runs lupdate on
# copies, so that the files themselves stay as they are. Both are compared as
# lconvert writes them, since Qt Linguist and lupdate of another Qt release
# may lay out the same messages a little differently.
# Usage: translations-current.sh LUPDATE LCONVERT "OPTIONS" "SOURCES" TS_FILE...
# (OPTIONS and SOURCES as CMake lists, separated by semicolons)
set -euo pipefail
lupdate=$1 lconvert=$2
IFS=';' read -r -a options <<<"$3"
IFS=';' read -r -a sources <<<"$4"
shift 4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$@"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
"$lupdate" "${options[@]}" "${sources[@]}" -ts "${copies[@]}" >"$work/lupdate.log" 2>&1 \
    || { cat "$work/lupdate.log"; exit 1; }

normal() { "$lconvert" -locations none -i "$1" -o "$2"; }
failures=0
for ts in "$@"; do
    name=$(basename "$ts")
    normal "$ts" "$work/$name.before"
    normal "$work/$name" "$work/$name.after"
    if ! diff -u "$work/$name.before" "$work/$name.after"; then
        echo "FAIL: lupdate would change $name: run cmake --build BUILD --target update_translations"
        failures=$((failures + 1))
    fi
done
# lupdate's warnings (a tr() it cannot place, say) are faults too.
if grep -iq warning "$work/lupdate.log"; then
    cat "$work/lupdate.log"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "PASS: ${#copies[@]} translation files match the sources"
exit $((failures > 0))
