#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# No face decides what to do by a control's or menu item's name (names.py).
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 .ci/checks/names.py
