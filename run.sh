#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts Tavolin.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
tavolin_setup default
exec build/tavolin "$@"
