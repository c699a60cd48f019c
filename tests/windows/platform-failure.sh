#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# When Qt cannot start its platform plugin on Windows, the program gives up
# at once with status 1 and one line that names the plugin, not the X and
# Wayland variables that Windows has no use for. Run by with-wine.sh.
# Started from a console, Qt shows no message box of its own before it gives
# up; Wine with no display to show one on stands for that console here.
# Windows ends the line with CR LF.
set -u
plugin=voltwise-no-such-plugin
expected="voltwise: Qt platform plugin \"$plugin\" cannot start on this desktop"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
timeout -k 1 20 env -u DISPLAY "$VOLTWISE_PROGRAM" -platform "$plugin" 2>"$err" >/dev/null
status=$?
if [ "$status" -eq 1 ] && [ "$(tr -d "\r" <"$err")" = "$expected" ]; then
    echo "PASS: status 1 and: $expected"
    exit 0
fi
echo "FAIL: status $status (1 expected), and on stderr:"
sed 's/^/  /' "$err"
echo "where this one line was expected: $expected"
exit 1
