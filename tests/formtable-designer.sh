#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt Designer writes a form's every <rect> and <point> over several lines,
# where the committed forms hold each on one. Lays the forms out that way (an
# XML pretty-printer does the same) and fails unless the table made from them
# is the one the build made from the committed forms.
# Usage: formtable-designer.sh FORMGEOMETRY TABLE SOURCE_DIR WINDOW_FORMS...
set -euo pipefail
tool=$1 table=$2 src=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for forms in "$@"; do
    for form in ${forms//+/ }; do
        mkdir -p "$work/$(dirname "$form")"
        xmllint --format "$src/$form" >"$work/$form"
    done
done
# Otherwise the comparison below would prove nothing.
if grep -rq '<rect><x>\|<point><x>' "$work"; then
    echo "FAIL: xmllint left a rectangle or point on one line"
    exit 1
fi
(cd "$work" && "$tool" "$work/formgeometry.txt" "$@")
if ! diff -u "$table" "$work/formgeometry.txt"; then
    echo "FAIL: the forms laid out as Qt Designer writes them give another table"
    exit 1
fi
echo "PASS: $(grep -vc '^#' "$table") rows alike from the forms in either layout"
