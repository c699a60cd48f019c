#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command under no platform theme, or under qt6ct with the desktop
# matrix's dark colour scheme and serif font. Inside with-desktop.sh, whose
# settings folder is a fresh one, so that the theme reads only what is
# written here.
# Usage: with-theme.sh none|dark COMMAND [ARGUMENT...]
set -euo pipefail
theme=$1
shift
case $theme in
none)
    export QT_QPA_PLATFORMTHEME=
    ;;
dark)
    export QT_QPA_PLATFORMTHEME=qt6ct
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cp "$(dirname "$0")/qt6ct-dark.conf" "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    ;;
*)
    echo "usage: $0 none|dark COMMAND [ARGUMENT...]" >&2
    exit 2
    ;;
esac
exec "$@"
