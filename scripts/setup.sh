# SPDX-License-Identifier: MIT
# Sourced by run.sh, test.sh and .ci/run: installs what is missing, then configures and builds.
# Usage: tavolin_setup PRESET [extra packages...]

tavolin_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

tavolin_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libxcb1-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-liberation2 fontconfig
    gettext
    xvfb xauth x11-utils
)

# Installs the named Debian packages that are not installed yet.
tavolin_install() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
    "${sudo[@]}" apt-get install -y -q -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
}

tavolin_setup() {
    local preset=$1
    shift
    tavolin_install "${tavolin_packages[@]}" "$@"
    cmake --preset "$preset" -S "$tavolin_root" -G Ninja >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)"
}
