#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Includes point only down the layers (layers.py).
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 .ci/checks/layers.py
