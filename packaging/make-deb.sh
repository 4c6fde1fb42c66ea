#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Tavolin and its Debian package; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
tavolin_setup default dpkg-dev file >&2
cpack --config build/CPackConfig.cmake -G DEB -B build/package >&2
ls build/package/tavolin_*.deb
