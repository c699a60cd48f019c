#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
export FONTCONFIG_FILE=/tmp/winetry/fonts.conf
exec wine "$VOLTWISE_EXE" "$@"
