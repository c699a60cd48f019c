#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Qt Test program's functions in reverse order, the rows of each
# reversed too, and then each function alone. Every function sets up what it
# needs, so each must pass whatever ran before it, or nothing.
# Usage: any-order.sh TEST-PROGRAM
set -uo pipefail
program=$1

# One line per row: "Class function" or "Class function tag".
mapfile -t rows < <("$program" -datatags)
mapfile -t functions < <("$program" -functions | sed 's/()$//')
if [ ${#rows[@]} -eq 0 ] || [ ${#functions[@]} -eq 0 ]; then
    echo "FAIL: $program lists no test functions" >&2
    exit 1
fi

reversed=()
for ((i = ${#rows[@]} - 1; i >= 0; i--)); do
    read -r _ function tag <<<"${rows[i]}"
    reversed+=("$function${tag:+:$tag}")
done

failed=()
echo "== ${#reversed[@]} rows of ${#functions[@]} functions in reverse order"
"$program" -silent "${reversed[@]}" || failed+=("the reverse order")
for function in "${functions[@]}"; do
    echo "== $function alone"
    "$program" -silent "$function" || failed+=("$function alone")
done

if [ ${#failed[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${failed[@]}"
    exit 1
fi
echo "PASS: in reverse order and each function alone"
