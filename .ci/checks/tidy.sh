#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# clang-tidy at zero warnings (.clang-tidy) over every source file of ours, each once: those the Linux
# build compiles, those only the MinGW cross build compiles, which clang parses as Windows code, and
# those only the emscripten build compiles (the page's own), parsed as WebAssembly code.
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

tidy=$(command -v clang-tidy || command -v clang-tidy-14)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/linux" "$work/windows" "$work/web"

# Our own files from each compilation database; the Windows and web lists hold only what Linux does not build,
# so that the core is checked once.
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
windows_args=(--extra-arg=--target=x86_64-w64-mingw32)
while read -r dir; do
    windows_args+=("--extra-arg=-isystem$dir")
done < <(x86_64-w64-mingw32-g++-posix -xc++ -E -v /dev/null 2>&1 \
    | sed -n '/^#include <...> search starts here:/,/^End of search list./p' | grep '/c++' | sed 's/^ *//')
# The page has one thread and no thread-safe statics to want: a static built at first use is sound.
web_args=(--checks=-bugprone-dynamic-static-initializers --extra-arg=--target=wasm32-unknown-emscripten
    --extra-arg=-fwasm-exceptions --extra-arg=--sysroot=/usr/share/emscripten/cache/sysroot
    --extra-arg=-isystem/usr/share/emscripten/cache/sysroot/include/compat --extra-arg=-D__EMSCRIPTEN__)
printf '%s\n' "${windows_args[@]}" >"$work/windows/args"
printf '%s\n' "${web_args[@]}" >"$work/web/args"
: >"$work/linux/args"

# shellcheck disable=SC2016 # the $ is a regular expression character, not an expansion
headers="^$(printf '%s' "$root" | sed 's/[.[\*^$()+?{|]/\\&/g')/(board|forms|face|info|program|platform|app|tests|bench|po)/"
# One pool for the three lists, the largest files first: no core waits while the last file of one list
# finishes alone, and the run does not end on a large file started late.
python3 - "$tidy" "$work" "$headers" "$(nproc)" <<'PY'
import concurrent.futures, json, os, re, subprocess, sys
tidy, work, headers, jobs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
queue = []
for part in ("linux", "windows", "web"):
    with open(os.path.join(work, part, "args")) as f:
        args = f.read().split("\n")[:-1]
    with open(os.path.join(work, part, "compile_commands.json")) as f:
        files = sorted({e["file"] for e in json.load(f)})
    queue += [(os.path.getsize(file), file, part, args) for file in files]
queue.sort(reverse=True)

def check(job):
    _, file, part, args = job
    run = subprocess.run([tidy, "-quiet", "-p", os.path.join(work, part), "-header-filter", headers, *args, file],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    return run.returncode, run.stdout

failed = False
warnings = set()
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for status, output in pool.map(check, queue):
        if status != 0:
            failed = True
            # One line per warning, each once, without the tool's own chatter; all of it if it gave none.
            found = {line for line in output.splitlines() if re.match(r"^[^ ]+:[0-9]+:[0-9]+: (warning|error):", line)}
            warnings |= found
            if not found:
                print(output)
for line in sorted(warnings):
    print(line)
if failed:
    print("tidy: FAILED")
    sys.exit(1)
print(f"tidy: {len(queue)} files checked")
PY
