#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The browser face: the core compiled to WebAssembly with emscripten runs its GoogleTest suites under
# node, then the built page is driven in Debian's headless Chromium with playwright-core
# (tests/face/web, installed with npm ci from its lock).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web.sh
tavolin_web_build chromium fonts-liberation2
ctest --preset web --no-tests=error

cd tests/face/web
npm ci --no-audit --no-fund --loglevel=error
TAVOLIN_SITE="$tavolin_web_dir/site" node --test --test-concurrency=2
