#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The core compiled to WebAssembly with emscripten: its GoogleTest suites under node.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web.sh
tavolin_web_build
ctest --preset web --no-tests=error
