#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that includes point only down the layers: each folder of the program may include from
itself and from the layers listed for it, never from a layer above it or beside it.
Prints each wrong include and `layers: N files checked`; exits 1 if any was found."""
import pathlib
import re
import subprocess
import sys

# Lowest first. Tests, benchmarks and the check programs may use every layer.
ALLOWED = {
    "board": set(),
    "forms": {"board"},
    "platform": set(),
    "info": {"platform"},
    "program": {"board", "forms", "platform", "info"},
    "face/qt": {"board", "forms", "platform", "info", "program"},
    "face/win32": {"board", "forms", "platform", "info", "program"},
    "face/web": {"board", "forms", "platform", "info", "program"},
    "app": {"board", "forms", "platform", "info", "program", "face/qt", "face/win32", "face/web"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    for layer in sorted(ALLOWED, key=len, reverse=True):
        if path == layer or path.startswith(layer + "/"):
            return layer
    return None


def main():
    files = subprocess.run(["git", "ls-files", "*.h", "*.cpp", "*.in"], capture_output=True, text=True,
                           check=True).stdout.split()
    checked = 0
    wrong = []
    for name in files:
        layer = layer_of(name)
        if layer is None:
            continue
        checked += 1
        for number, line in enumerate(pathlib.Path(name).read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1).endswith(".moc"):
                continue
            target = layer_of(match.group(1))
            if target is None:
                wrong.append(f"{name}:{number}: includes {match.group(1)!r}, which names no layer's folder")
            elif target != layer and target not in ALLOWED[layer]:
                wrong.append(f"{name}:{number}: {layer} includes {match.group(1)!r} from {target}")
    for line in wrong:
        print(line)
    print(f"layers: {checked} files checked, {len(wrong)} wrong includes")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
