#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Voltwise for web browsers (WebAssembly) from Debian's own packages:
# Debian 13's emscripten as the compiler, and Qt built statically for it from
# Debian 13's qt6-base source package, whose tools (moc, uic, rcc, lrelease)
# it builds with. Writes build-browser/voltwise-VERSION-web.zip: a folder of
# static files that any web server can serve, with its licences and a note
# for teachers. On Debian 12, whose emscripten is too old for Qt 6, all of it
# runs in a Debian 13 root of its own beside the cache below.
#
# The static Qt is built once into a cache outside the clone,
# ${VOLTWISE_CACHE:-~/.cache/voltwise}/, one folder per Qt source version,
# configure line, emscripten version and set of our patches to Qt; a later
# run reuses it.
#
# Usage: browser.sh [serve | test | screenshots | bench [--runs N] [--browser chromium|firefox]]
# With "serve": then serves the page on http://127.0.0.1:8030/ until ended.
# With "test": then runs the web tests (ctest -L web) in Chromium and Firefox,
# against the Linux build's windows, which this builds with its tests first,
# as scripts/setup.sh test does. With "screenshots": then makes the README's
# pictures of the browser windows, in docs/browser/. With "bench": then
# builds a bare Qt program for the browser beside it and measures the two
# (bench/web/run.mjs): the files' sizes and the first paint, cold and warm.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
command=${1:-}
usage="usage: browser.sh [serve | test | screenshots | bench [--runs N] [--browser chromium|firefox]]"
case $command in '' | serve | test | screenshots | bench | inside-root) ;; *)
    echo "$usage" >&2
    exit 2
    ;;
esac
cache=${VOLTWISE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/voltwise}
version=$(sed -n 's/^project(Voltwise VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=voltwise-$version-web
out=$source/build-browser
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")

# The windows of the Linux build in every position of the switches, for the
# web tests to hold the browser's against; made on this machine's own desktop.
linux_pictures() {
    scripts/setup.sh test
    scripts/screenshots.sh --every-state "$out/linux"
}

serve() {
    echo "Serving $out/$name on http://127.0.0.1:8030/ (Ctrl+C ends it)"
    # Python's server gives .wasm files the type application/wasm.
    exec python3 -m http.server --bind 127.0.0.1 --directory "$out/$name" 8030
}

if [ "$codename" = bookworm ]; then
    scripts/install-missing.sh debootstrap python3
    # shellcheck source=scripts/debian-root.sh
    source scripts/debian-root.sh
    root=$cache/browser-root-trixie
    mkdir -p "$cache"
    # One run at a time in the root: its mounts are shared.
    exec 9>"$cache/browser-root.lock"
    flock 9
    debian_root_make "$root" trixie
    leave_root() {
        local m
        for m in voltwise voltwise-cache; do
            if mountpoint -q "$root/$m"; then umount "$root/$m" || umount -l "$root/$m"; fi
        done
        debian_root_unmount "$root"
    }
    trap leave_root EXIT
    debian_root_mount "$root"
    mkdir -p "$root/voltwise" "$root/voltwise-cache"
    mount --bind "$source" "$root/voltwise"
    mount --bind "$cache" "$root/voltwise-cache"
    # npm in the root trusts what it is told to trust here (a proxy's own
    # certificate authority, say).
    npm_ca=()
    if [ -n "${NODE_EXTRA_CA_CERTS:-}" ]; then
        cp "$NODE_EXTRA_CA_CERTS" "$root/etc/voltwise-extra-ca.crt"
        npm_ca=(NODE_EXTRA_CA_CERTS=/etc/voltwise-extra-ca.crt)
    fi
    [ "$command" != test ] && [ "$command" != screenshots ] || linux_pictures
    debian_root_run "$root" VOLTWISE_CACHE=/voltwise-cache "${npm_ca[@]}" \
        bash /voltwise/scripts/browser.sh inside-root "$@"
    leave_root
    trap - EXIT
    [ "$command" != serve ] || serve
    exit 0
fi
if [ "$codename" != trixie ]; then
    echo "browser.sh: builds on Debian 12 (bookworm) or 13 (trixie); this machine is ${codename:-not Debian}" >&2
    exit 1
fi
inside_root=
if [ "$command" = inside-root ]; then
    inside_root=1
    shift
    command=${1:-}
fi
# Only the benchmark takes options.
[ "$command" = bench ] || [ $# -le 1 ] || { echo "$usage" >&2; exit 2; }

scripts/install-missing.sh emscripten cmake ninja-build qt6-base-dev qt6-base-dev-tools \
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgl-dev dpkg-dev python3-fonttools \
    fonts-noto-cjk zip

host_qt=/usr
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
emscripten=/usr/share/emscripten
toolchain=$emscripten/cmake/Modules/Platform/Emscripten.cmake
emcc_version=$(emcc --version | head -n 1)
# Our fixes to Qt, applied after Debian's.
qt_patches=(packaging/browser/qt-patches/*.patch)
[ -e "${qt_patches[0]}" ] || qt_patches=()
# Only what the program uses, with Qt's own copies of the libraries.
qt_options=(-platform wasm-emscripten -release -static -nomake tests -nomake examples
    -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-testlib -feature-accessibility
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype)
key=$(printf '%s\n' "${qt_options[*]}" "$emcc_version" | cat - "${qt_patches[@]}" | sha256sum | cut -c1-12)
qt=$cache/qt-$qt_version-wasm-$key

# shellcheck source=scripts/qt-source.sh
source scripts/qt-source.sh

# Qt's CMake finds emscripten through an SDK folder as emscripten's own
# installer lays it out; Debian installs emscripten and its settings
# elsewhere, so the folder only points there.
make_emsdk() {
    local emsdk=$1
    mkdir -p "$emsdk/upstream"
    ln -sfn "$emscripten" "$emsdk/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$emsdk/.emscripten"
}

build_qt() {
    local work=$qt.partial patch
    rm -rf "$work" "$qt"
    mkdir -p "$work/build"
    echo "Building a static Qt $qt_version for WebAssembly into $qt (once; minutes)"
    fetch_qt_source "$work" "$qt_version"
    for patch in "${qt_patches[@]}"; do
        patch -d "$work/qtbase" -p1 --forward <"$patch"
    done
    make_emsdk "$qt/emsdk"
    (cd "$work/build" &&
        EMSDK=$qt/emsdk "$work/qtbase/configure" -prefix "$qt" "${qt_options[@]}" \
            -qt-host-path "$host_qt" \
            -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" &&
        cmake --build . --parallel "$(nproc)" &&
        cmake --install .)
    collect_qt_notices "$work/qtbase" "$qt/voltwise-notices" \
        android dbus-ifaces gradle libpsl VulkanMemoryAllocator xcb
    {
        echo "Debian source package: qt6-base $qt_version"
        echo "Debian's patches, applied in this order (debian/patches/series):"
        grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$work/qtbase/debian/patches/series" | sed 's/^/    /'
        if [ ${#qt_patches[@]} -gt 0 ]; then
            echo "Then the Voltwise project's own, beside this file in qt-patches/:"
            for patch in "${qt_patches[@]}"; do echo "    $(basename "$patch")"; done
        fi
        echo "Configured with: configure ${qt_options[*]}"
        echo "Compiler: $emcc_version"
    } >"$qt/voltwise-qt-source.txt"
    rm -rf "$work"
}

[ -f "$qt/voltwise-qt-source.txt" ] || build_qt
echo "Static Qt for WebAssembly: $qt"

# The program, from the same sources, forms, pictures and translations as on
# Linux. Debian's Qt links no plugins into a static program by itself; the
# browser's platform plugin is one. A build folder made with another Qt starts anew.
grep -q -F "$qt/" "$out/build/CMakeCache.txt" 2>/dev/null || rm -rf "$out/build"
EMSDK=$qt/emsdk "$qt/bin/qt-cmake" -S . -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH="$host_qt" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF
EMSDK=$qt/emsdk cmake --build "$out/build" --parallel "$(nproc)"

# The folder a teacher puts on a web server: our page, the program, its
# licences and a note.
stage=$out/$name
rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage/LICENSES/Qt" "$stage/LICENSES/Emscripten"
cp "$out/build/voltwise.js" "$out/build/voltwise.wasm" "$out/build/qtloader.js" "$stage/"
sed -e "s/@VERSION@/$version/g" packaging/browser/index.html.in >"$stage/index.html"
cp resources/icon/voltwise-32.png "$stage/favicon.png"
cp LICENSES/GPL-3.0-or-later.txt LICENSES/OFL-1.1.txt LICENSES/Bitstream-Vera.txt "$stage/LICENSES/"
cp /usr/share/doc/fonts-noto-cjk/copyright "$stage/LICENSES/Noto-Sans-CJK-copyright.txt"
cp -r "$qt/voltwise-notices/." "$stage/LICENSES/Qt/"
cp "$qt/voltwise-qt-source.txt" "$stage/LICENSES/Qt/SOURCE.txt"
[ ${#qt_patches[@]} -eq 0 ] || cp -r packaging/browser/qt-patches "$stage/LICENSES/Qt/"
# The C and C++ libraries and the JavaScript runtime that emscripten links in.
cp /usr/share/doc/emscripten/copyright "$stage/LICENSES/Emscripten/copyright.txt"
sed -e "s/@VERSION@/$version/g" -e "s/@QT_VERSION@/$qt_version/g" \
    -e "s/@EMSCRIPTEN_VERSION@/$(dpkg-query -W -f='${Version}' emscripten)/g" \
    packaging/browser/README.txt.in >"$stage/README.txt"
(cd "$out" && zip -q -r -X "$name.zip" "$name")
echo "Written: $out/$name.zip"

# puppeteer-core from npm, at the versions of the lock file, drives
# Debian's browsers; it downloads no browser of its own.
browser_drivers() {
    scripts/install-missing.sh chromium firefox-esr nodejs npm
    (cd tests/web && npm ci --no-audit --no-fund)
}

case $command in
    serve) [ -n "$inside_root" ] || serve ;;
    bench)
        # The yardstick, served with the very same page.
        EMSDK=$qt/emsdk cmake --build "$out/build" --target voltwise_webbaseline --parallel "$(nproc)"
        baseline=$out/bench-baseline
        rm -rf "$baseline"
        mkdir -p "$baseline"
        cp "$out"/build/bench/web/{voltwise.js,voltwise.wasm,qtloader.js} "$stage"/{index.html,favicon.png} \
            "$baseline/"
        browser_drivers
        node bench/web/run.mjs "$stage" "$baseline" "${@:2}"
        ;;
    test | screenshots)
        [ -n "$inside_root" ] || linux_pictures
        browser_drivers
        if [ "$command" = test ]; then
            ctest --test-dir "$out/build" -L web --output-on-failure --no-tests=error
        else
            node tests/web/screenshots.mjs "$out/$name" "$out/linux" docs/browser
        fi
        ;;
esac
