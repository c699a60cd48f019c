#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build as the desktop tests start it, in the prefix and with the
# fontconfig that with-wine.sh made.
FONTCONFIG_FILE=$VOLTWISE_WINE_FONTCONFIG exec wine "$VOLTWISE_EXE" "$@"
