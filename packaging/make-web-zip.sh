#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page and makes its ZIP: one folder tavolin-VERSION-web with the site, to put on any
# static web server; prints the ZIP's path.
# Usage: packaging/make-web-zip.sh [OUTPUT-FOLDER]   (default build-web/package)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web.sh
tavolin_web_build zip >&2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tavolin_web_dir/CMakeCache.txt")
output=${1:-$tavolin_web_dir/package}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=tavolin-$version-web
cp -r "$tavolin_web_dir/site" "$stage/$folder"
# The same file times in every build of one commit.
find "$stage/$folder" -exec touch -d "@$(git log -1 --format=%ct)" {} +
mkdir -p "$output"
zip_file=$(cd "$output" && pwd)/$folder.zip
rm -f "$zip_file"
(cd "$stage" && find "$folder" | LC_ALL=C sort | zip -q -X "$zip_file" -@)
echo "$zip_file"
