#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, naming the files, when clang-format with the checked-in .clang-format would change any
# tracked C++ file. Fix them with `clang-format -i FILE...`.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/setup.sh
source scripts/setup.sh
tavolin_install clang-format

checked=0
unformatted=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    checked=$((checked + 1))
    clang-format --style=file "$file" | cmp -s - "$file" || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.cc' '*.cxx' '*.h' '*.hpp')

if [ ${#unformatted[@]} -ne 0 ]; then
    echo "Not formatted with .clang-format (run clang-format -i on them):"
    printf '  %s\n' "${unformatted[@]}"
    echo "format: FAILED, ${#unformatted[@]} of $checked files need formatting"
    exit 1
fi
echo "format: $checked files checked"
