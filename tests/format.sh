#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C++ file of the source tree reads as clang-format writes it with the
# project's .clang-format; build trees inside the source tree are left out.
# Format a file with: clang-format -i FILE
# Usage: format.sh SOURCE_DIR
set -euo pipefail
src=$1

# Each release of clang-format lays some code out a little differently; the
# style is set for clang-format 14, Debian 12's.
if ! command -v clang-format >/dev/null; then
    echo "FAIL: clang-format is not installed (Debian package clang-format)"
    exit 1
fi
version=$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
    echo "SKIPPED: the style is checked with clang-format 14, not ${version:-an unknown version}"
    exit 77
fi

mapfile -t builds < <(find "$src" -name CMakeCache.txt -printf '%h\n')
prune=(-path "$src/.git")
for build in "${builds[@]}"; do
    prune+=(-o -path "$build")
done
mapfile -t files < <(find "$src" \( "${prune[@]}" \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ file under $src"; exit 1; }
if ! clang-format --style=file --dry-run -Werror "${files[@]}"; then
    echo "FAIL: these files are not formatted (clang-format -i FILE formats one)"
    exit 1
fi
echo "PASS: ${#files[@]} files formatted"
