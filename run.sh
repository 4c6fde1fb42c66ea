#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts Tavolin.
# ./run.sh --web builds the page instead and serves it on http://127.0.0.1:8080/ until stopped.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
    source scripts/web.sh
    tavolin_web_build python3
    echo "Tavolin is served on http://127.0.0.1:8080/ (Ctrl+C stops it)"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
fi
source scripts/setup.sh
tavolin_setup default
exec build/tavolin "$@"
