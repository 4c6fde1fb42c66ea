#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds Tavolin and makes the portable ZIP: one folder Tavolin-VERSION with the program and
# its lamp pictures, to unpack and run anywhere; prints the ZIP's path.
# Usage: packaging/windows/make-zip.sh [OUTPUT-FOLDER]   (default build-mingw/package)
set -euo pipefail
source "$(dirname "$0")/common.sh"
tavolin_install zip >&2

output=${1:-$tavolin_windows_dir/package}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
tavolin_windows_program_files "$stage/files"
version=$(tavolin_windows_setting CMAKE_PROJECT_VERSION)
folder=Tavolin-$version
mv "$stage/files" "$stage/$folder"

# Windows line ends, for Notepad.
sed 's/$/\r/' >"$stage/$folder/README.txt" <<TEXT
Tavolin $version - learn the binary number system with 32 lamps

Nothing to install: unpack the folder $folder anywhere, a USB stick included,
and start tavolin.exe. Keep red.bmp and black.bmp beside tavolin.exe; the
program shows its lamps with them.

To remove Tavolin, delete the folder.
TEXT

touch -d "@$(tavolin_source_date)" "$stage/$folder" "$stage/$folder"/*
mkdir -p "$output"
zip_file=$(cd "$output" && pwd)/tavolin-$version-win64.zip
rm -f "$zip_file"
(cd "$stage" && zip -q -X -r "$zip_file" "$folder")
echo "$zip_file"
