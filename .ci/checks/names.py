#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that no face decides what to do by a control's or menu item's name: what a control does is
the command its design carries. A face's sources may not spell a designed control or menu item name,
nor use the design's name helpers of the board window (those belong to the program layer).
Prints each finding and `names: N files checked`; exits 1 if any was found."""
import pathlib
import re
import subprocess
import sys

FACES = ("face/",)
# The designed names: frame and child menus (mnu...), the about window's controls (cmd..., lbl...,
# pic...), and the numbered controls (Command5, Label8, Picture3).
NAME_LITERAL = re.compile(r'"(?:mnu|cmd|lbl|pic)[A-Z][A-Za-z]*"|"(?:Command|Label|Picture)\d+"')
NAME_HELPERS = re.compile(r"\b(?:ClearButtonName|SwitchButtonName|LampName|ReadoutName)\b")


def main():
    files = subprocess.run(["git", "ls-files", "*.h", "*.cpp"], capture_output=True, text=True,
                           check=True).stdout.split()
    checked = 0
    found = []
    for name in files:
        if not name.startswith(FACES):
            continue
        checked += 1
        for number, line in enumerate(pathlib.Path(name).read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//", 1)[0]
            for pattern in (NAME_LITERAL, NAME_HELPERS):
                match = pattern.search(code)
                if match:
                    found.append(f"{name}:{number}: {match.group(0)}: a face goes by the design's command, "
                                 "not by a control's name")
    for line in found:
        print(line)
    print(f"names: {checked} files checked, {len(found)} findings")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
