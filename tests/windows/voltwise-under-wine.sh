#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build as the desktop tests start it, in the prefix and with the
# fontconfig that with-wine.sh made. A start that meets the previous run's
# wineserver as it shuts down now and then never shows a window; so the
# first start leaves a wineserver that stays (with-wine.sh ends it), and a
# later start finds it running and leaves it be.
wineserver -p 2>/dev/null
FONTCONFIG_FILE=$VOLTWISE_WINE_FONTCONFIG exec wine "$VOLTWISE_EXE" "$@"
