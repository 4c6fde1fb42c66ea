# SPDX-License-Identifier: MIT
# Sourced by the browser checks, run.sh --web and the release script: the WebAssembly build with
# Debian's emscripten, into build-web/.
# Usage: tavolin_web_build

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

tavolin_web_dir=$tavolin_root/build-web

# Installs emscripten and node when missing and builds the core, its tests and the page.
tavolin_web_build() {
    # fonttools and python3-brotli cut the page's fonts (fonts-liberation2) down and make WOFF2 of them.
    tavolin_install cmake ninja-build googletest emscripten nodejs python3 fonttools python3-brotli fonts-liberation2 "$@"
    # Debian's node does not search Debian's own node modules, which emscripten's tools need.
    export NODE_PATH=/usr/share/nodejs
    cmake --preset web -S "$tavolin_root" -G Ninja >/dev/null
    cmake --build --preset web --parallel "$(nproc)"
}
