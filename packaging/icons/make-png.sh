#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders tavolin.svg into the PNG sizes of the hicolor icon theme, and the 192 and 512 pixel ones
# that the web page's manifest names. The PNGs are checked in, so
# building needs no SVG tool; run this again after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
source ../../scripts/setup.sh
tavolin_install librsvg2-bin
for size in 16 32 48 64 128 192 256 512; do
    rsvg-convert --width "$size" --height "$size" --output "tavolin-$size.png" tavolin.svg
done
