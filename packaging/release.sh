#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release files into one folder: the Debian package, the Windows setup program, the
# portable Windows ZIP and the web page's ZIP, with SHA256SUMS beside them (check with
# `sha256sum -c SHA256SUMS`); says where they are. Usage: packaging/release.sh [FOLDER]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
release=${1:-build/release}
mkdir -p "$release"
release=$(cd "$release" && pwd)
# Only the release files of an earlier run go; anything else in the folder stays.
rm -f "$release"/tavolin_*.deb "$release"/tavolin-*-setup.exe "$release"/tavolin-*-win64.zip "$release"/tavolin-*-web.zip \
    "$release/SHA256SUMS"

echo "== Debian package" >&2
deb=$(packaging/make-deb.sh)
cp "$deb" "$release/"
echo "== Windows setup program" >&2
setup=$(packaging/windows/make-installer.sh "$release")
echo "== portable Windows ZIP" >&2
zip_file=$(packaging/windows/make-zip.sh "$release")
echo "== web page ZIP" >&2
web_zip=$(packaging/make-web-zip.sh "$release")

files=("$(basename "$deb")" "$(basename "$setup")" "$(basename "$zip_file")" "$(basename "$web_zip")")
(cd "$release" && sha256sum -- "${files[@]}" >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
echo "Release files in $release:"
printf '  %s\n' "${files[@]}" SHA256SUMS
