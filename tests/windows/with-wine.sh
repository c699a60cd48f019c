#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a desktop test against the Windows build, voltwise.exe, under Wine:
# in a fresh Wine prefix of its own, set to Windows 10 and to a display scale
# (LogPixels: 96 is 100 %, 120 is 125 %, 144 is 150 %), in which the program
# sees none of this machine's fonts, as on Windows, so that it must bring its
# own; on a private desktop (with-desktop.sh). The test starts the program
# through voltwise-under-wine.sh (VOLTWISE_PROGRAM). Afterwards nothing may have
# been written outside the prefix's own folders: not into the home folder,
# not into the Windows user's profile, not beside the program.
# Given the Windows Installer package instead of the program, it installs it
# silently first, and the program is the Start menu entry's target.
#
# Usage: with-wine.sh EXE|MSI LOGPIXELS TEST [ARGUMENT...]
set -u

exe=$1 dpi=$2
shift 2
if [ ! -f "$exe" ]; then
    echo "with-wine.sh: no Windows build at $exe: bash scripts/windows.sh builds it" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/voltwise-wine.XXXXXX") || exit 1
export HOME=$work/home WINEPREFIX=$work/prefix WINEDEBUG=-all
# No Mono or Gecko to offer, and no menu entries in the home folder.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
finish() {
    local status=$?
    wineserver -k 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
mkdir -p "$HOME" "$work/program"
# A fontconfig that knows no folder: Wine then has no font but the program's.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$work/fontconfig</cachedir></fontconfig>
CONF
# Every Wine process must have it, the prefix's making too: one that sees the
# fonts notes them in the prefix's registry, where the program would find
# them. The test itself, a Linux program, needs the fonts.
export VOLTWISE_WINE_FONTCONFIG=$work/fonts.conf
if [[ $exe != *.msi ]]; then
    # A copy, so that anything written beside the program shows.
    cp "$exe" "$work/program/voltwise.exe"
    export VOLTWISE_EXE=$work/program/voltwise.exe
fi

started=$(date +%s)
(
    export FONTCONFIG_FILE=$VOLTWISE_WINE_FONTCONFIG
    wineboot -i &&
        wine winecfg /v win10 &&
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f &&
        wineserver -w
) >"$work/wineboot.log" 2>&1 || {
    echo "with-wine.sh: cannot make a Wine prefix:" >&2
    cat "$work/wineboot.log" >&2
    exit 1
}
version=$(FONTCONFIG_FILE=$VOLTWISE_WINE_FONTCONFIG wine cmd /c ver 2>/dev/null | tr -d '\r' | grep -o 'Windows [0-9.]*')
echo "Wine prefix: $version, LogPixels $dpi, made in $(($(date +%s) - started)) s"
case $version in "Windows 10."*) ;; *) echo "with-wine.sh: the prefix is not Windows 10" >&2; exit 1 ;; esac
if [[ $exe == *.msi ]]; then
    FONTCONFIG_FILE=$VOLTWISE_WINE_FONTCONFIG wine msiexec /i "$exe" /qn || {
        echo "with-wine.sh: msiexec /i $exe /qn failed" >&2
        exit 1
    }
    wineserver -w
    shortcut=$(find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/Voltwise.lnk')
    target=$(python3 "$here/shortcut.py" "$shortcut" | sed -n 's/^target=//p')
    VOLTWISE_EXE=$(winepath -u "$target" 2>/dev/null)
    [ -f "$VOLTWISE_EXE" ] || {
        echo "with-wine.sh: the Start menu entry's target is no program: '$target'" >&2
        exit 1
    }
    echo "Installed $(basename "$exe"); the Start menu entry starts $target"
    export VOLTWISE_EXE
fi
touch "$work/before"

export VOLTWISE_UNDER_WINE=1 VOLTWISE_PROGRAM=$here/voltwise-under-wine.sh
bash "$here/../desktop/with-desktop.sh" "$@"
status=$?
# The program's starts leave a wineserver that never ends by itself.
wineserver -k 2>/dev/null

# Wine keeps its registry in the prefix's top folder; the program's
# Windows side is drive_c, where only Wine's own folders may change.
written=$(find "$HOME" "$work/program" "$WINEPREFIX/drive_c" -newer "$work/before" -type f \
    ! -path "$WINEPREFIX/drive_c/windows/*" ! -path "$WINEPREFIX/drive_c/ProgramData/*" \
    ! -name voltwise.exe 2>/dev/null)
if [ -n "$written" ]; then
    echo "FAIL: written outside the Wine prefix's own folders:" >&2
    echo "$written" >&2
    exit 1
fi
exit "$status"
