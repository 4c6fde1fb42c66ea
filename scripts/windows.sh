# SPDX-License-Identifier: MIT
# Sourced by the Windows checks and the release script: the MinGW-w64 cross build and a
# throw-away Wine prefix to run its programs in.
# Usage: tavolin_windows_build; tavolin_wine_start; ...; tavolin_wine_stop

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

tavolin_windows_dir=$tavolin_root/build-mingw

# Installs MinGW-w64 and Wine when missing and cross-builds everything that builds for Windows
# into build-mingw/.
tavolin_windows_build() {
    tavolin_install cmake ninja-build googletest g++-mingw-w64-x86-64-posix wine wine64 "$@"
    cmake -S "$tavolin_root" -B "$tavolin_windows_dir" -G Ninja --toolchain "$tavolin_root/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_WITH_QT=OFF -DTAVOLIN_BENCH=OFF >/dev/null
    cmake --build "$tavolin_windows_dir" --parallel "$(nproc)"
}

# A new, empty Wine prefix with one persistent server, exported as WINEPREFIX.
tavolin_wine_start() {
    WINEPREFIX=$(mktemp -d)
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # One server for the set-up and every program after it, instead of one start-up each.
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot -i </dev/null >/dev/null 2>&1
    # wineboot races Wine's own first boot and can leave the service manager shutting down;
    # a fresh server after it keeps later starts quick.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -p </dev/null >/dev/null 2>&1
    # Wine's own services start with the first program and outlive it; started here, they
    # do not hold on to the output of the programs after it.
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

tavolin_wine_stop() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "${WINEPREFIX:-}" ] && rm -rf "$WINEPREFIX"
}

# Makes GUI programs of the prefix run inside one Wine virtual desktop of the given size, where
# a maximized window stays maximized without a window manager, and maps the program's fonts to
# their metric-compatible Liberation faces (fonts-liberation2). Needs tavolin_wine_start first,
# and the display that the programs will use.
tavolin_wine_desktop() {
    local size=${1:-1280x1024}
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$size" /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /d 'Liberation Serif' /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Sans Serif' /d 'Liberation Sans' /f >/dev/null 2>&1
    # What a window whose texts need Greek or Cyrillic letters draws in instead of MS Sans Serif.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Microsoft Sans Serif' /d 'Liberation Sans' /f >/dev/null 2>&1
    # The desktop running now started before these settings, and without a display: a fresh
    # server starts the virtual one. Wine's services start with it here, so that they do not
    # hold on to the output of the programs after it.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -p </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

