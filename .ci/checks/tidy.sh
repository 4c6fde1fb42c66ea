#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# clang-tidy at zero warnings (.clang-tidy) over every source file of ours: those the Linux build
# compiles, then those only the MinGW cross build compiles, which clang parses as Windows code, then
# those only the emscripten build compiles, parsed as WebAssembly code.
# Generated files (moc, resources) and the GoogleTest sources the cross build compiles are left out.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd -P)
# shellcheck source=scripts/windows.sh
source scripts/windows.sh
# shellcheck source=scripts/web.sh
source scripts/web.sh
tavolin_setup default clang-tidy
# shellcheck disable=SC2119 # no extra packages
tavolin_windows_build
# shellcheck disable=SC2119 # no extra packages
tavolin_web_build

tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/linux" "$work/windows" "$work/web"

# Our own files from each compilation database; the Windows and web lists hold only what Linux does not build.
python3 - "$root" "$work" <<'PY'
import json, os, re, sys
root, work = sys.argv[1], sys.argv[2]
ours = re.compile(re.escape(root) + r"/(board|forms|face|info|program|platform|app|tests|bench|po)/[^ ]+\.(cpp|h)$")

def own(database):
    with open(os.path.join(root, database, "compile_commands.json")) as f:
        return [e for e in json.load(f) if ours.match(os.path.realpath(e["file"]))]

linux = own("build")
seen = {e["file"] for e in linux}
windows = [e for e in own("build-mingw") if e["file"] not in seen]
seen |= {e["file"] for e in windows}
web = [e for e in own("build-web") if e["file"] not in seen]
for name, entries in (("linux", linux), ("windows", windows), ("web", web)):
    with open(os.path.join(work, name, "compile_commands.json"), "w") as f:
        json.dump(entries, f)
PY

# Clang finds MinGW's C headers by itself but not the C++ library of Debian's posix-threads GCC.
windows_args=(-extra-arg=--target=x86_64-w64-mingw32)
while read -r dir; do
    windows_args+=("-extra-arg=-isystem$dir")
done < <(x86_64-w64-mingw32-g++-posix -xc++ -E -v /dev/null 2>&1 \
    | sed -n '/^#include <...> search starts here:/,/^End of search list./p' | grep '/c++' | sed 's/^ *//')

# shellcheck disable=SC2016 # the $ is a regular expression character, not an expansion
headers="^$(printf '%s' "$root" | sed 's/[.[\*^$()+?{|]/\\&/g')/(board|forms|face|info|program|platform|app|tests|bench|po)/"
status=0
checked=0
# The page has one thread and no thread-safe statics to want: a static built at first use is sound.
web_args=(-checks=-bugprone-dynamic-static-initializers -extra-arg=--target=wasm32-unknown-emscripten -extra-arg=-fwasm-exceptions
    -extra-arg=--sysroot=/usr/share/emscripten/cache/sysroot
    -extra-arg=-isystem/usr/share/emscripten/cache/sysroot/include/compat -extra-arg=-D__EMSCRIPTEN__)
for part in linux windows web; do
    count=$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))))' "$work/$part/compile_commands.json")
    [ "$count" -eq 0 ] && continue
    args=()
    [ "$part" = windows ] && args=("${windows_args[@]}")
    [ "$part" = web ] && args=("${web_args[@]}")
    if ! "$tidy" -quiet -j "$(nproc)" -p "$work/$part" -header-filter "$headers" "${args[@]}" \
        >"$work/$part.log" 2>&1; then
        status=1
        # One line per warning, each once, without the colours and the tool's own chatter.
        sed 's/\x1b\[[0-9;]*m//g' "$work/$part.log" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sort -u
    fi
    checked=$((checked + count))
done
if [ "$status" -ne 0 ]; then
    echo "tidy: FAILED"
    exit 1
fi
echo "tidy: $checked files checked"
