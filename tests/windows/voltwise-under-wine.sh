#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build as the desktop tests start it, in the prefix that
# with-wine.sh made; the fonts of this machine stay out of Wine's sight.
FONTCONFIG_FILE=$VOLTWISE_WINE_FONTCONFIG exec wine "$VOLTWISE_EXE" "$@"
