#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows Installer package as a school's IT and a teacher use it, in the
# Wine prefix and on the desktop that with-wine.sh made:
#   install  the package's tables (per machine, no dialogs, no custom actions,
#            no reboot); a silent install with its files, Start menu entry
#            and Apps entry, and no desktop shortcut; removal; a teacher's
#            double-click, which must finish without a question; the admin's
#            desktop shortcut; after each removal the prefix is as before.
#   upgrade  the same version built again over it, which is the same product;
#            a build of a higher version over it, which replaces it in place;
#            the older one over the newer, refused with its message, silently
#            and by double-click; removal, after which the prefix is as before.
#
# Usage: msi-test.sh install|upgrade MSI STAGE
# STAGE is the folder the package was built from (the zip's contents), which
# the upgrade test builds its newer package from.
set -u

check=$1 msi=$2 stage=$3
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/voltwise-msi.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# No Wine process may see this machine's fonts (with-wine.sh).
export FONTCONFIG_FILE=$VOLTWISE_WINE_FONTCONFIG
msiexec() {
    wine msiexec "$@"
    local status=$?
    wineserver -w
    return "$status"
}
# A table of the package, its rows without the header, and one property.
table() { msiinfo export "$1" "$2" 2>/dev/null | tr -d '\r' | sed 1,3d; }
property() { table "$1" Property | awk -F '\t' -v name="$2" '$1 == name { print $2 }'; }
version=$(property "$msi" ProductVersion)
program_files=$WINEPREFIX/drive_c/Program\ Files/Voltwise
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The Apps entries named Voltwise, as "KEY NAME VALUE" lines.
apps_entries() {
    wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
        /^HKEY/ { key = $0; next }
        NF >= 3 { name = $1; $1 = ""; $2 = ""; sub(/^ +/, ""); value[key, name] = $0; keys[key] = 1 }
        END { for (k in keys) if (value[k, "DisplayName"] == "Voltwise")
                  for (kn in value) { split(kn, p, SUBSEP); if (p[1] == k) print k, p[2], value[kn] } }'
}
entry_value() { apps_entries | awk -v name="$1" '$2 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

# Every shortcut named Voltwise in the prefix or in the home folder, which
# Wine makes the Windows user's desktop.
shortcuts() { find "$WINEPREFIX/drive_c" "$HOME" -name Voltwise.lnk 2>/dev/null | LC_ALL=C sort; }

# What the prefix holds: every file and folder (but Windows' own folders,
# whose files still count) and every registry value under its key. A removal
# must leave nothing that was not there before; Windows Installer's own empty
# folder and keys, made on its first use, are not counted, nor what Wine
# records of the display when a program first shows a window, and the date it
# gives its display driver at each start.
prefix_state() {
    (
        cd "$WINEPREFIX" || exit 1
        find drive_c ! -path 'drive_c/windows/*' -printf '%y %s %p\n'
        find drive_c/windows -type f -printf 'f %s %p\n'
        find "$HOME" -mindepth 1 -printf 'home %y %s %P\n'
        for hive in system.reg user.reg userdef.reg; do
            awk -v hive="$hive" '/^\[/ { key = $0; sub(/ [0-9]+$/, "", key); next }
                /^[@"]/ && !/^"DriverDateData"=/ && key !~ /^\[System\\\\CurrentControlSet\\\\Enum\\\\DISPLAY\\\\/ {
                    print hive, key, $0 }' "$hive"
        done
    ) | LC_ALL=C sort
}
same_as_before() {
    local left
    prefix_state >"$work/after"
    left=$(LC_ALL=C comm -13 "$work/before" "$work/after")
    [ -z "$left" ] || fail "$1 left behind:"$'\n'"$left"
}

# The package itself: per machine, nothing to ask, nothing but files and
# shortcuts. Wine puts the Start menu entry in the installing user's menu
# whatever the package says, so its being for all users is read here.
check_package() {
    [ "$(property "$msi" ALLUSERS)" = 1 ] || fail "ALLUSERS is not 1"
    [ -z "$(property "$msi" MSIINSTALLPERUSER)" ] || fail "the package may install per user"
    # Word count 2: compressed, and installing needs an administrator.
    msiinfo suminfo "$msi" | grep -q -x 'Source: 2 (2)' || fail "the summary's word count is not 2 (per machine, compressed)"
    msiinfo suminfo "$msi" | grep -q -x 'Template: x64;1033' || fail "the package is not for x64"
    local table
    for table in CustomAction Dialog Control; do
        if [ -n "$(table "$msi" "$table")" ]; then
            fail "the package has rows in $table"
        fi
    done
    if table "$msi" InstallExecuteSequence | grep -q -E '^(ScheduleReboot|ForceReboot)'; then
        fail "the package reboots"
    fi
    [ -n "$(property "$msi" UpgradeCode)" ] || fail "no UpgradeCode"
    # What a refused downgrade says (Wine writes it to no log, and draws it
    # without text in a prefix without fonts).
    table "$msi" LaunchCondition | grep -q -x $'NOT WIX_DOWNGRADE_DETECTED\tA newer version of Voltwise is already installed\. .*' \
        || fail "a downgrade is refused without its message: $(table "$msi" LaunchCondition)"
}

# A silent install as deployment tools run it.
check_installed() {
    local lnk fields
    cmp -s "$program_files/voltwise.exe" "$stage/voltwise.exe" || fail "no voltwise.exe of this build in Program Files\\Voltwise"
    cmp -s "$program_files/README.txt" "$stage/README.txt" || fail "no README.txt in Program Files\\Voltwise"
    [ "$(cd "$program_files" && find LICENSES -type f | LC_ALL=C sort)" = "$(cd "$stage" && find LICENSES -type f | LC_ALL=C sort)" ] \
        || fail "the licences in Program Files\\Voltwise are not the zip's"
    lnk=$(shortcuts)
    if [ "$(wc -l <<<"$lnk")" -ne 1 ] || ! grep -q '/Start Menu/Programs/Voltwise.lnk$' <<<"$lnk"; then
        fail "not one shortcut, in the Start menu: ${lnk:-none}"
    else
        fields=$(python3 "$here/shortcut.py" "$lnk")
        grep -q -x -F 'target=C:\Program Files\Voltwise\voltwise.exe' <<<"$fields" || fail "the shortcut's target: $fields"
        grep -q -x -F "description=$(property "$msi" ARPCOMMENTS)" <<<"$fields" || fail "the shortcut's description: $fields"
        local icon
        icon=$(sed -n 's/^icon=//p' <<<"$fields")
        cmp -s "$(winepath -u "$icon" 2>/dev/null)" "$source/resources/icon/voltwise.ico" || fail "the shortcut's icon is not the program's: $icon"
    fi
    [ "$(apps_entries | awk '{ print $1 }' | sort -u | wc -l)" -eq 1 ] || fail "not one Apps entry: $(apps_entries)"
    [ "$(entry_value DisplayVersion)" = "$version" ] || fail "the Apps entry's version: $(entry_value DisplayVersion)"
    [ "$(entry_value Publisher)" = "The Voltwise developers" ] || fail "the Apps entry's publisher"
    if [ -z "$(entry_value HelpLink)" ] || [ "$(entry_value HelpLink)" != "$(property "$msi" ARPHELPLINK)" ]; then
        fail "the Apps entry's help link: $(entry_value HelpLink)"
    fi
    [ "$(entry_value Size)" -gt 20000 ] 2>/dev/null || fail "the Apps entry's size (KB): $(entry_value Size)"
    [ "$(entry_value NoModify)" = 0x1 ] || fail "the Apps entry offers to change the installation"
    # Apps shows the icon that Windows Installer keeps for the product.
    wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' \
        | grep -q 'ProductIcon.*\\voltwise\.ico$' || fail "the product has no icon"
}

# Waits a minute for msiexec to end by itself; one still running then waits
# for an answer, and is ended. Gives msiexec's status.
msiexec_ended() {
    local pid=$1 what=$2 status
    for _ in $(seq 1 120); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$what waits for an answer: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ' ')"
        wineserver -k
    fi
    wait "$pid"
    status=$?
    wineserver -w
    return "$status"
}

# A teacher double-clicks the package: msiexec /i with its full user
# interface, given no input at all. It must finish by itself.
double_click() {
    wine msiexec /i "$1" &
    msiexec_ended $! "a double-click on $(basename "$1")"
}

install() {
    check_package
    prefix_state >"$work/before"
    msiexec /i "$msi" /qn || fail "msiexec /i /qn returned $?"
    check_installed
    msiexec /x "$msi" /qn || fail "msiexec /x /qn returned $?"
    same_as_before "msiexec /x"

    double_click "$msi" || fail "installing by double-click returned $?"
    check_installed
    msiexec /x "$msi" /qn || fail "msiexec /x /qn returned $?"
    same_as_before "msiexec /x after the double-click"

    msiexec /i "$msi" /qn DESKTOPSHORTCUT=1 || fail "msiexec /i /qn DESKTOPSHORTCUT=1 returned $?"
    # Wine puts it on the installing user's desktop, the home folder here, as
    # it puts the Start menu entry in that user's menu.
    local desktop
    desktop=$(shortcuts | grep -v '/Start Menu/')
    if [ -z "$desktop" ] || [ "$(wc -l <<<"$desktop")" -ne 1 ] || [ "$(dirname "$desktop")" != "$HOME" ]; then
        fail "DESKTOPSHORTCUT=1 did not put one shortcut on the desktop: ${desktop:-none}"
    elif ! python3 "$here/shortcut.py" "$desktop" | grep -q -x -F 'target=C:\Program Files\Voltwise\voltwise.exe'; then
        fail "the desktop shortcut's target"
    fi
    msiexec /x "$msi" /qn || fail "msiexec /x /qn returned $?"
    same_as_before "msiexec /x after DESKTOPSHORTCUT=1"
}

upgrade() {
    local newer=${version%.*}.$((${version##*.} + 1))
    bash "$source/packaging/windows/build-msi.sh" "$stage" "$newer" "$(property "$msi" ARPHELPLINK)" "$work/newer.msi" \
        || { fail "cannot build version $newer"; return; }
    bash "$source/packaging/windows/build-msi.sh" "$stage" "$version" "$(property "$msi" ARPHELPLINK)" "$work/again.msi" \
        || { fail "cannot build version $version again"; return; }
    prefix_state >"$work/before"
    msiexec /i "$msi" /qn || fail "msiexec /i /qn returned $?"
    # The same version built again is the same product.
    msiexec /i "$work/again.msi" /qn
    [ "$(apps_entries | awk '{ print $1 }' | sort -u | wc -l)" -eq 1 ] || fail "the same version built again is a second Apps entry: $(apps_entries)"
    msiexec /i "$work/newer.msi" /qn || fail "installing $newer over $version returned $?"
    [ "$(apps_entries | awk '{ print $1 }' | sort -u | wc -l)" -eq 1 ] || fail "not one Apps entry after the upgrade: $(apps_entries)"
    [ "$(entry_value DisplayVersion)" = "$newer" ] || fail "the Apps entry's version after the upgrade: $(entry_value DisplayVersion)"
    [ "$(find "$WINEPREFIX/drive_c" -name voltwise.exe | wc -l)" -eq 1 ] || fail "not one voltwise.exe after the upgrade"
    [ "$(shortcuts | wc -l)" -eq 1 ] || fail "not one shortcut after the upgrade: $(shortcuts)"

    # Ends with 1603, a failed installation, of which Linux sees the low byte.
    msiexec /i "$msi" /qn
    local status=$?
    [ "$status" -eq $((1603 % 256)) ] || fail "installing $version over $newer returned $status, not 1603"
    [ "$(entry_value DisplayVersion)" = "$newer" ] || fail "the refused downgrade changed the Apps entry: $(entry_value DisplayVersion)"

    # By double-click the message is shown (Wine draws it without text here,
    # having no fonts); Return on its OK button ends it.
    wine msiexec /i "$msi" &
    local pid=$! window=''
    for _ in $(seq 1 60); do
        window=$(xdotool search --onlyvisible --name . 2>/dev/null | head -n 1)
        [ -z "$window" ] || break
        sleep 0.5
    done
    if [ -z "$window" ]; then
        fail "double-clicking the older package shows no message"
        wineserver -k
    else
        xdotool windowactivate --sync "$window" key --clearmodifiers Return
    fi
    msiexec_ended "$pid" "the downgrade's message after Return"
    status=$?
    [ "$status" -eq $((1603 % 256)) ] || fail "the double-clicked downgrade returned $status, not 1603"
    [ "$(entry_value DisplayVersion)" = "$newer" ] || fail "the double-clicked downgrade changed the Apps entry"

    msiexec /x "$work/newer.msi" /qn || fail "msiexec /x /qn returned $?"
    same_as_before "msiexec /x after the upgrade"
}

case $check in
    install | upgrade) "$check" ;;
    *) echo "usage: msi-test.sh install|upgrade MSI STAGE" >&2; exit 2 ;;
esac
if [ "$failures" -gt 0 ]; then
    echo "msi-test.sh $check: $failures failures" >&2
    exit 1
fi
echo "msi-test.sh $check: passed"
