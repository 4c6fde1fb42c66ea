# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that make the Windows release files: the cross build and the files a user
# gets, taken from it.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows.sh"

# A setting of the cross build, as CMake has it in its cache.
tavolin_windows_setting() {
    sed -n "s/^$1:[A-Z]*=//p" "$tavolin_windows_dir/CMakeCache.txt"
}

# Seconds since 1970 of the last commit, or of now outside a Git clone.
tavolin_source_date() {
    echo "${SOURCE_DATE_EPOCH:-$(git -C "$tavolin_root" log -1 --format=%ct 2>/dev/null || date +%s)}"
}

# Cross-builds, then puts the program, without its debugging information, and its lamp pictures
# into folder.
tavolin_windows_program_files() {
    local folder=$1
    tavolin_windows_build >&2
    local program=$tavolin_windows_dir/tavolin.exe
    [ -f "$program" ] || { echo "The cross build made no $program" >&2; return 1; }
    mkdir -p "$folder"
    # The time stamp in the stripped program is that of the last commit, so that the setup program
    # and the ZIP carry the very same tavolin.exe.
    SOURCE_DATE_EPOCH=$(tavolin_source_date) x86_64-w64-mingw32-strip -o "$folder/tavolin.exe" "$program"
    local lamp
    for lamp in red.bmp black.bmp; do
        [ -f "$tavolin_windows_dir/$lamp" ] || { echo "No $lamp beside $program" >&2; return 1; }
        cp "$tavolin_windows_dir/$lamp" "$folder/"
    done
}
