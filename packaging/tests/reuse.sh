#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks with reuse that every file of the source tree states its copyright
# and licence and that LICENSES/ holds the text of each licence named.
# Usage: reuse.sh SOURCE_DIR
set -euo pipefail
src=$1

for tool in reuse git; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (packages reuse, git)"
        exit 77
    fi
done
# reuse tells the sources from build folders by git's ignore rules.
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: $src is not a git work tree, so reuse would check the build folders too"
    exit 77
fi
if ! out=$(reuse --root "$src" lint 2>&1); then
    echo "$out"
    exit 1
fi
grep -E '^\* Files with|compliant' <<<"$out"
