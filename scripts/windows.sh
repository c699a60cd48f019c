#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Voltwise for 64-bit Windows on a Debian 12 machine (on Debian 13, in
# a Debian 12 root), from Debian's own packages: MinGW-w64 as the compiler,
# and Qt built statically from Debian's qt6-base source package, the same
# version as the Qt the machine has, whose tools (moc, uic, rcc, lrelease) it
# builds with. Writes
# build-windows/voltwise-VERSION-windows-x86_64.zip: voltwise.exe, which needs
# only Windows' own DLLs, with its licences and a note for teachers.
#
# The static Qt is built once into a cache outside the clone,
# ${VOLTWISE_CACHE:-~/.cache/voltwise}/, one folder per Qt source version and
# configure line; a later run reuses it.
#
# Usage: windows.sh [test]
# With "test": then also runs the Windows build under Wine on private
# desktops against the Linux build (ctest --preset windows), which this
# builds with its tests first, as scripts/setup.sh test does.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
cache=${VOLTWISE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/voltwise}
out=$source/build-windows
version=$(sed -n 's/^project(Voltwise VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The program's source, as the commit checked out: the same commit gives the
# same bytes (git archive stamps every file with the commit's time; xz with
# one thread and fixed options compresses alike), whatever the builder's git
# and xz settings.
write_source_archive() {
    local archive=$out/voltwise-$version-source.tar.xz
    if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        rm -f "$archive"
        echo "windows.sh: not a git clone, so no source archive: this tree is the source of the builds" >&2
        return
    fi
    git -c core.autocrlf=false -c tar.umask=0022 archive --format=tar --prefix="voltwise-$version/" HEAD |
        env -u XZ_DEFAULTS -u XZ_OPT xz -6 -T1 --check=crc64 >"$archive"
    echo "Written: $archive ($(git rev-parse --short HEAD))"
    if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
        echo "windows.sh: the tree has uncommitted changes, which the builds have and the source archive has not: publish only a build of a clean commit" >&2
    fi
}

# The configure line below is the one that builds Debian 12's Qt 6.4 for
# Windows. On Debian 13 all of it, the tests too, runs in a Debian 12 root
# of its own beside the cache, so that both make the same program with the
# same Qt and test it with the same Wine.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$codename" = trixie ]; then
    scripts/install-missing.sh debootstrap git xz-utils
    # shellcheck source=scripts/debian-root.sh
    source scripts/debian-root.sh
    root=$cache/windows-root-bookworm
    mkdir -p "$cache" "$out/linux-build"
    # One run at a time in the root: its mounts are shared.
    exec 9>"$cache/windows-root.lock"
    flock 9
    debian_root_make "$root" bookworm
    leave_root() {
        local m
        for m in voltwise/build voltwise voltwise-cache; do
            if mountpoint -q "$root/$m"; then umount "$root/$m" || umount -l "$root/$m"; fi
        done
        debian_root_unmount "$root"
    }
    trap leave_root EXIT
    debian_root_mount "$root"
    mkdir -p "$root/voltwise" "$root/voltwise-cache"
    mount --bind "$source" "$root/voltwise"
    mount --bind "$cache" "$root/voltwise-cache"
    # The root's Linux build for the tests, apart from this machine's own.
    mkdir -p "$root/voltwise/build"
    mount --bind "$out/linux-build" "$root/voltwise/build"
    debian_root_run "$root" VOLTWISE_CACHE=/voltwise-cache VOLTWISE_IN_ROOT=1 \
        bash /voltwise/scripts/windows.sh "$@"
    leave_root
    trap - EXIT
    # git here, where a worktree's repository is found.
    write_source_archive
    exit 0
fi
if [ "$codename" != bookworm ]; then
    echo "windows.sh: builds on Debian 12 (bookworm) or 13 (trixie); this machine is ${codename:-not Debian}" >&2
    exit 1
fi

scripts/install-missing.sh cmake ninja-build g++-mingw-w64-x86-64-posix \
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev libgl-dev \
    qt6-translations-l10n dpkg-dev perl xz-utils zip git wixl msitools

host_qt=/usr
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
toolchain=$source/packaging/windows/mingw-w64-x86_64.cmake
# Only what the program uses, with Qt's own copies of the libraries it would
# otherwise take from the system. Debian's source lacks src/3rdparty/wintab,
# hence no tablet events; with Direct2D off, Qt 6.4's Windows plugin links
# only without DirectWrite 3 too. Accessibility is UI Automation.
qt_options=(-release -static -static-runtime -xplatform win32-g++
    -nomake tests -nomake examples -no-opengl -no-dbus -no-icu
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-testlib
    -no-feature-tabletevent -no-feature-vulkan -no-feature-direct2d
    -no-feature-directwrite3 -feature-accessibility
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$(printf '%s\n' "${qt_options[*]}" "$compiler" | cat - "$toolchain" | sha256sum | cut -c1-12)
qt=$cache/qt-$qt_version-windows-x86_64-$key

# shellcheck source=scripts/qt-source.sh
source scripts/qt-source.sh

build_qt() {
    local work=$qt.partial
    rm -rf "$work"
    mkdir -p "$work/build"
    echo "Building a static Qt $qt_version for Windows into $qt (once; about 20 minutes on 2 cores)"
    fetch_qt_source "$work" "$qt_version"
    (cd "$work/build" &&
        "$work/qtbase/configure" -prefix "$qt" "${qt_options[@]}" -qt-host-path "$host_qt" \
            -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" &&
        cmake --build . --parallel "$(nproc)" &&
        cmake --install .)
    collect_qt_notices "$work/qtbase" "$qt/voltwise-notices" \
        android dbus-ifaces gradle libpsl VulkanMemoryAllocator wasm xcb
    # What the program's licence note names as Qt's corresponding source.
    {
        echo "Debian source package: qt6-base $qt_version"
        echo "Debian's patches, applied in this order (debian/patches/series):"
        grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$work/qtbase/debian/patches/series" | sed 's/^/    /'
        echo "Configured with: configure ${qt_options[*]}"
        echo "Compiler: $compiler"
    } >"$qt/voltwise-qt-source.txt"
    rm -rf "$work"
}

[ -f "$qt/voltwise-qt-source.txt" ] || build_qt
echo "Static Qt for Windows: $qt"

# Where the zip, the MSI and the source archive are published side by side;
# README.txt and the MSI's Apps entry name it.
download_url=${VOLTWISE_DOWNLOAD_URL:-https://voltwise.github.io/download/}
# The cached Qt remembers the MinGW toolchain file by the path of the clone
# that built it, which may since have gone; without it CMake silently takes
# the machine's own g++. So this clone's file is named every time.
"$qt/bin/qt-cmake" -S . -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH="$host_qt" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
cmake --build "$out/build" --parallel "$(nproc)"
x86_64-w64-mingw32-strip -o "$out/voltwise.exe" "$out/build/voltwise.exe"
# One file: every DLL it needs is one of Windows' own.
foreign=$(x86_64-w64-mingw32-objdump -p "$out/voltwise.exe" | sed -n 's/^\s*DLL Name: //p' |
    grep -v -i -x -E '(advapi32|authz|comdlg32|d3d11|d3d9|dwmapi|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-core-[a-z0-9-]+)\.dll' || true)
if [ -n "$foreign" ]; then
    echo "windows.sh: voltwise.exe needs DLLs that Windows does not have: $foreign" >&2
    exit 1
fi

# The zip a teacher copies: the program, its licences and a note.
name=voltwise-$version-windows-x86_64
stage=$out/$name
rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage/LICENSES/Qt" "$stage/LICENSES/MinGW-w64"
cp "$out/voltwise.exe" "$stage/"
cp LICENSES/GPL-3.0-or-later.txt LICENSES/OFL-1.1.txt LICENSES/Bitstream-Vera.txt "$stage/LICENSES/"
cp -r "$qt/voltwise-notices/." "$stage/LICENSES/Qt/"
cp "$qt/voltwise-qt-source.txt" "$stage/LICENSES/Qt/SOURCE.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/LICENSES/MinGW-w64/copyright.txt"
# Notepad on older Windows shows text only with Windows' line ends.
sed -e "s/@VERSION@/$version/g" -e "s/@QT_VERSION@/$qt_version/g" \
    -e "s|@DOWNLOAD_URL@|$download_url|g" -e 's/$/\r/' \
    packaging/windows/README.txt.in >"$stage/README.txt"
(cd "$out" && zip -q -r -X "$name.zip" "$name")
echo "Written: $out/$name.zip"
# The same files for Windows Installer, whose Apps entry links to where the
# source is published.
packaging/windows/build-msi.sh "$stage" "$version" "$download_url" "$out/$name.msi"
echo "Written: $out/$name.msi"
[ -n "${VOLTWISE_IN_ROOT:-}" ] || write_source_archive

if [ "${1:-}" = test ]; then
    # Wine without its recommended fonts: the program must bring its own.
    scripts/install-missing.sh wine wine64
    scripts/setup.sh test
    ctest --preset windows
fi
