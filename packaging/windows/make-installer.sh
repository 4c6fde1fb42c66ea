#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds Tavolin and makes its Windows setup program with NSIS; prints the setup program's
# path. Usage: packaging/windows/make-installer.sh [OUTPUT-FOLDER]   (default build-mingw/package)
set -euo pipefail
source "$(dirname "$0")/common.sh"
tavolin_install nsis >&2

output=${1:-$tavolin_windows_dir/package}
files=$(mktemp -d)
languages=$(mktemp)
trap 'rm -rf "$files" "$languages"' EXIT
tavolin_windows_program_files "$files"
# The languages and the setup program's own texts in each, from the catalogues.
python3 "$tavolin_root/packaging/windows/nsis-languages.py" >"$languages"

version=$(tavolin_windows_setting CMAKE_PROJECT_VERSION)
publisher=$(tavolin_windows_setting TAVOLIN_MAKER_NAME)
home_page=$(tavolin_windows_setting TAVOLIN_MAKER_HOME_PAGE)
# Taken by NSIS as the text of a string: "$" and '"' need its escapes.
nsis_text() {
    local text=${1//\$/\$\$}
    printf '%s' "${text//\"/\$\\\"}"
}

mkdir -p "$output"
setup=$(cd "$output" && pwd)/tavolin-$version-setup.exe
makensis -V2 -WX -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DPUBLISHER=$(nsis_text "$publisher")" "-DHOME_PAGE=$(nsis_text "$home_page")" \
    "-DFILES=$files" "-DLANGUAGES=$languages" "-DICON=$tavolin_root/assets/tavolin.ico" "-DOUTFILE=$setup" "$tavolin_root/packaging/windows/tavolin.nsi" >&2
echo "$setup"
