#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows setup program and the portable ZIP under Wine, in a throw-away prefix: the setup
# program's texts in German, a silent install and what it puts where, the installed program started
# from its shortcut up to its Exit, a second install over the first, both refusing while the program
# runs, a silent uninstall and what it leaves, an install that cannot copy its files, folders given
# with /D= that cannot be made or are too long to start programs from (silently and on the pages),
# the longest folder that works, a stray uninstaller, the ZIP unpacked into a folder whose path has blanks and non-ASCII letters,
# and the program in the language of a Greek, an Austrian and the C locale.
set -euo pipefail
cd "$(dirname "$0")/../.."
source packaging/windows/common.sh
tavolin_install xvfb unzip
# Wine hands command lines to Windows programs in the locale's character set.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
xvfb_pid=
finish() {
    tavolin_wine_stop
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap finish EXIT

setup=$(packaging/windows/make-installer.sh "$work")
zip_file=$(packaging/windows/make-zip.sh "$work")
# The helper takes the menu's command numbers from the designs, as the program does.
x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Wpedantic -O1 -static -municode -I. -I"$tavolin_windows_dir/generated" \
    .ci/checks/drive-frame.cpp -o "$work/drive-frame.exe" \
    "$tavolin_windows_dir/forms/libtavolin_forms.a" "$tavolin_windows_dir/board/libtavolin_board.a" \
    -lole32 -luuid -lversion
version=$(tavolin_windows_setting CMAKE_PROJECT_VERSION)
publisher=$(tavolin_windows_setting TAVOLIN_MAKER_NAME)

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

tavolin_wine_start
# No menu entries for this machine's own desktop from the shortcuts made in the prefix.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
drive_c=$WINEPREFIX/drive_c
cp "$work/drive-frame.exe" "$drive_c/"

folder='C:\Program Files\Tavolin'
unix_folder="$drive_c/Program Files/Tavolin"
start_menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu" "$drive_c/users")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

passed=0
failed=0
expect() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
    fi
}

# Runs drive-frame.exe (see its head) and waits for its last line; its findings go to
# $work/NAME.txt without that line.
drive_frame() {
    local name=$1
    shift
    rm -f "$drive_c/result.txt"
    "$@" || true
    for _ in $(seq 600); do
        grep -q '^end: ' "$drive_c/result.txt" 2>/dev/null && break
        sleep 0.1
    done
    tr -d '\r' <"$drive_c/result.txt" 2>/dev/null | grep -v '^end: ' >"$work/$name.txt" || true
    grep -q . "$work/$name.txt" || echo "error: no result" >"$work/$name.txt"
}
# ... in a virtual desktop of its own, as there a window can be maximized, with the program's
# diagnostics (OutputDebugString) in $work/NAME.debug.
drive() {
    local name=$1
    shift
    drive_frame "$name" env WINEDEBUG=-all,+debugstr wine explorer "/desktop=$name,1024x768" 'C:\drive-frame.exe' \
        'C:\result.txt' "$@" </dev/null >"$work/$name.debug" 2>&1
}
finding() { sed -n "s/^$2: //p" "$work/$1.txt"; }

# The values of one registry key, one "NAME TYPE DATA" line each, nothing when it is missing.
registry_key() {
    wine reg query "$1" </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/^    \([^ ]*\)    \(REG_[A-Z_]*\)    /\1 \2 /p' || true
}

# Every shortcut, file or folder named after Tavolin in the Start menus.
start_menu_entries() { find "${start_menus[@]}" -ipath '*Start Menu*' -iname '*tavolin*' | sort; }

# The uninstaller's QuietUninstallString as the words of its command line, into the array quiet.
registered_quiet_uninstall() {
    local string
    string=$(registry_key "$uninstall_key\\Tavolin" | sed -n 's/^QuietUninstallString REG_SZ //p')
    [[ $string =~ ^\"([^\"]+)\"\ (.*)$ ]] || { echo "QuietUninstallString: '$string'"; return 1; }
    read -ra quiet <<<"${BASH_REMATCH[2]}"
    quiet=("${BASH_REMATCH[1]}" "${quiet[@]}")
}

# The uninstaller's QuietUninstallString, run as Windows would and waited for to the end of it and of
# every program it starts.
uninstall_quietly() {
    local -a quiet
    registered_quiet_uninstall || return 1
    drive_frame uninstall wine 'C:\drive-frame.exe' 'C:\result.txt' wait "${quiet[@]}" </dev/null >/dev/null 2>&1
    [ "$(cat "$work/uninstall.txt")" = "exit: 0" ] || { cat "$work/uninstall.txt"; return 1; }
}

installs_silently() { wine "$setup" /S </dev/null >"$work/setup.log" 2>&1 || { cat "$work/setup.log"; return 1; }; }

# The unpacked ZIP is the reference for the installed files.
mkdir -p "$drive_c/Temp/Lehrer Übungen"
unzip -q "$zip_file" -d "$drive_c/Temp/Lehrer Übungen"
zip_folder="$drive_c/Temp/Lehrer Übungen/Tavolin-$version"

has_program_files() {
    local listing
    listing=$(ls -A "$unix_folder" | tr '\n' ' ')
    [ "$listing" = "black.bmp red.bmp tavolin.exe uninstall.exe " ] || { echo "in the folder: $listing"; return 1; }
    cmp "$unix_folder/tavolin.exe" "$zip_folder/tavolin.exe" && cmp "$unix_folder/red.bmp" assets/red.bmp &&
        cmp "$unix_folder/black.bmp" assets/black.bmp
}

has_one_shortcut() {
    local entries
    entries=$(start_menu_entries)
    [ "$entries" = "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavolin.lnk" ] ||
        { echo "in the Start menus: $entries"; return 1; }
    drive_frame shortcut wine 'C:\drive-frame.exe' 'C:\result.txt' shortcut \
        'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tavolin.lnk' </dev/null >/dev/null 2>&1
    local expected
    expected=$(printf '%s\n' "target: $folder\\tavolin.exe" "arguments: " "folder: $folder" "icon: $folder\\tavolin.exe,0")
    [ "$(cat "$work/shortcut.txt")" = "$expected" ] || { cat "$work/shortcut.txt"; return 1; }
}

has_uninstall_entry() {
    local values expected
    values=$(registry_key "$uninstall_key\\Tavolin" | sed 's/^EstimatedSize REG_DWORD 0x[1-9a-f][0-9a-f]*$/EstimatedSize REG_DWORD (some)/')
    expected=$(sort <<VALUES
DisplayName REG_SZ Tavolin
DisplayVersion REG_SZ $version
Publisher REG_SZ $publisher
URLInfoAbout REG_SZ $(tavolin_windows_setting TAVOLIN_MAKER_HOME_PAGE)
DisplayIcon REG_SZ $folder\\tavolin.exe,0
InstallLocation REG_SZ $folder
UninstallString REG_SZ "$folder\\uninstall.exe" _?=$folder
QuietUninstallString REG_SZ "$folder\\uninstall.exe" /S _?=$folder
EstimatedSize REG_DWORD (some)
NoModify REG_DWORD 0x1
NoRepair REG_DWORD 0x1
VALUES
    )
    [ "$(sort <<<"$values")" = "$expected" ] || { diff <(echo "$expected") <(sort <<<"$values"); return 1; }
    # One entry for Tavolin among all programs.
    [ "$(wine reg query "$uninstall_key" /s </dev/null 2>/dev/null | grep -c 'DisplayName    REG_SZ    Tavolin')" = 1 ]
}

# The program shows its frame, the board at menu Start, its switch 1 on and off again, and ends
# with its Exit.
runs_board() {
    local name=$1
    drive "$name" run "$2" "$3"
    [[ $(finding "$name" frame) == shown* ]] && [ "$(finding "$name" board)" = shown ] &&
        [[ $(finding "$name" "switch 1") == "pressed: "*", pressed again: "* ]] && [ "$(finding "$name" exit)" = 0 ] ||
        { cat "$work/$name.txt"; return 1; }
    sed 's/^/    /' "$work/$name.txt"
}
# ... with both lamp pictures read from lamp_folder.
runs_to_exit() { runs_board "$1" "$2" "$3" && reads_lamps "$1" "$4"; }

# A lamp file the program cannot use gets one diagnostics line naming it; one it reads gets none.
# Wine writes the program's text with backslashes doubled and non-ASCII letters as \xNN escapes.
lamp_lines() { grep -a ':debugstr:OutputDebugString' "$work/$1.debug" | grep -a 'lamp picture' || true; }
debug_pattern() { printf '%s' "$1" | LC_ALL=C sed 's/\\/\\\\\\\\/g; s/[^ -~]\{1,\}/.*/g'; }
reads_lamps() {
    local name=$1
    [ -z "$(lamp_lines "$name")" ] || { echo "lamp pictures not read:"; lamp_lines "$name"; return 1; }
}

# Someone else's: a shortcut and an uninstall entry beside ours, which must stay.
mkdir -p "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
cp "$drive_c/windows/notepad.exe" "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Other.lnk"
wine reg add "$uninstall_key\\Other" /v DisplayName /d Other /f </dev/null >/dev/null 2>&1
others_stay() {
    [ -e "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Other.lnk" ] &&
        [ "$(registry_key "$uninstall_key\\Other")" = "DisplayName REG_SZ Other" ]
}

echo "-- the setup program's languages"
# The include make-installer.sh hands to makensis: every text of po/installer.txt in German too.
speaks_german() {
    python3 packaging/windows/nsis-languages.py >"$work/languages.nsh" || return 1
    grep -qx '!insertmacro MUI_LANGUAGE "German"' "$work/languages.nsh" || { echo "no MUI_LANGUAGE German"; return 1; }
    local name english german count=0
    while read -r name english; do
        german=$(sed -n "s/^LangString $name \${LANG_GERMAN} //p" "$work/languages.nsh")
        [ -n "$german" ] && [ "$german" != "$english" ] || { echo "$name in German: '$german'"; return 1; }
        count=$((count + 1))
    done < <(sed -n 's/^LangString \([A-Z_]*\) ${LANG_ENGLISH} /\1 /p' "$work/languages.nsh")
    [ "$count" = "$(grep -cv '^#' po/installer.txt)" ] || { echo "$count texts, not those of po/installer.txt"; return 1; }
}
expect "each of the setup program's own texts has its German LangString" speaks_german

echo "-- first install"
setup_version() {
    cp "$setup" "$drive_c/setup.exe"
    drive_frame version wine 'C:\drive-frame.exe' 'C:\result.txt' version 'C:\setup.exe' </dev/null >/dev/null 2>&1
    local expected
    expected=$(printf '%s\n' "fixed: $version.0" "ProductName: Tavolin" "ProductVersion: $version" \
        "CompanyName: $publisher" "FileDescription: Tavolin $version Setup")
    [ "$(cat "$work/version.txt")" = "$expected" ] || { cat "$work/version.txt"; return 1; }
}
expect "the setup program's version information" setup_version
expect "silent install ends with 0" installs_silently
expect "the program, its lamp pictures and the uninstaller, and only they, are in $folder" has_program_files
expect "one Start menu shortcut, to tavolin.exe in its folder" has_one_shortcut
expect "the uninstall entry with its values" has_uninstall_entry
expect "the installed program, started as its shortcut says, shows its frame and its board, reads its lamps and ends with its Exit" \
    runs_to_exit installed "$(finding shortcut target)" "$(finding shortcut folder)" "$folder"

echo "-- second install over the first"
: >"$unix_folder/red.bmp"
expect "silent install ends with 0" installs_silently
expect "the same files, a damaged one replaced" has_program_files
expect "still one shortcut" has_one_shortcut
expect "still one uninstall entry" has_uninstall_entry

echo "-- while Tavolin runs"
# Runs another program while the installed Tavolin shows its board; it ends with code.
runs_meanwhile() {
    local name=$1 code=$2
    shift 2
    drive "$name" run "$folder\\tavolin.exe" "$folder" "$@"
    [ "$(finding "$name" meanwhile)" = "$code" ] && [ "$(finding "$name" exit)" = 0 ] ||
        { cat "$work/$name.txt"; return 1; }
}
: >"$unix_folder/red.bmp"
still_damaged() { [ ! -s "$unix_folder/red.bmp" ] || { echo "red.bmp was replaced"; return 1; }; }
expect "a silent install ends with error level 3" runs_meanwhile busy-setup 3 'C:\setup.exe' /S
expect "and replaced nothing" still_damaged
busy_uninstall() {
    local -a quiet
    registered_quiet_uninstall && runs_meanwhile busy-uninstall 3 "${quiet[@]}"
}
expect "the QuietUninstallString ends with error level 3" busy_uninstall
installed_as_before() {
    still_damaged && [ "$(ls -A "$unix_folder" | tr '\n' ' ')" = "black.bmp red.bmp tavolin.exe uninstall.exe " ] &&
        has_one_shortcut >/dev/null && has_uninstall_entry >/dev/null
}
expect "and removed nothing" installed_as_before
expect "once it has ended, a silent install repairs the installation" installs_silently
expect "the same files again" has_program_files

echo "-- silent uninstall"
# A stray copy of the uninstaller, beside files that share the names of ours, for later.
spare="$drive_c/Temp/Spare"
mkdir -p "$spare"
cp "$unix_folder/uninstall.exe" "$unix_folder/tavolin.exe" "$unix_folder/red.bmp" "$spare/"
expect "the QuietUninstallString ends with 0" uninstall_quietly
nothing_left() {
    local left
    left=$( (ls -d "$unix_folder" 2>/dev/null; start_menu_entries; registry_key "$uninstall_key\\Tavolin") || true)
    [ -z "$left" ] || { echo "left behind: $left"; return 1; }
}
expect "nothing of Tavolin's left in Program Files, the Start menus or the registry" nothing_left
expect "the other shortcut and uninstall entry stay" others_stay

echo "-- a file where the folder should be"
echo "not a folder" >"$unix_folder"
cannot_install() {
    local status=0
    wine "$setup" /S </dev/null >"$work/setup.log" 2>&1 || status=$?
    [ "$status" -ne 0 ] || { echo "silent install ended with 0"; return 1; }
    echo "    silent install ended with $status"
}
expect "a silent install ends with an error level" cannot_install
no_entry_left() {
    local left
    left=$( (start_menu_entries; registry_key "$uninstall_key\\Tavolin") || true)
    [ -z "$left" ] && [ "$(cat "$unix_folder")" = "not a folder" ] || { echo "left behind: $left"; return 1; }
}
expect "and makes no shortcut and no uninstall entry, and leaves the file alone" no_entry_left
rm "$unix_folder"

# A silent install into the folder given with /D=, through the command interpreter: the folder is
# the end of the command line, unquoted even with blanks, as NSIS takes it.
setup_into() { wine cmd /c "C:\\setup.exe /S /D=$1" </dev/null >"$work/setup.log" 2>&1; }
# Every file and folder of the prefix's drive C: outside Windows, with its size; drive-frame.exe's
# findings left out.
drive_listing() {
    find "$drive_c" \( -path "$drive_c/windows" -o -path "$drive_c/result.txt" \) -prune -o -printf '%P %s\n' | sort
}
# Nothing changed since that listing was taken, on drive C: or in the uninstall entries.
unchanged_since() {
    local changes
    changes=$(diff <(echo "$1") <(drive_listing)) || { echo "on drive C: $changes"; return 1; }
    [ -z "$(registry_key "$uninstall_key\\Tavolin")" ] || { echo "an uninstall entry was written"; return 1; }
}
# Runs the setup program silently with /D=FOLDER, where it cannot install: it ends with error level 2
# and changes nothing, neither there nor in another folder, the Start menus or the registry.
refuses_folder() {
    local before status=0
    before=$(drive_listing)
    setup_into "$1" || status=$?
    [ "$status" = 2 ] || { echo "silent install ended with $status"; return 1; }
    unchanged_since "$before"
}

echo "-- a folder given with /D= that cannot be made"
echo "not a folder" >"$drive_c/Temp/Blocked"
[ ! -e "$WINEPREFIX/dosdevices/q:" ] || { echo "installer: the prefix has a drive Q:"; exit 1; }
for given in 'C:\Temp\Blocked' 'C:\Temp\Blocked\Tavolin' 'Q:\Tavolin'; do
    expect "with /D=$given, a silent install ends with error level 2 and installs nothing, not even in $folder" \
        refuses_folder "$given"
done

echo "-- install folders as long as Windows starts programs from, and longer"
# A folder with a blank in its name in C:\Temp, names of at most 50 letters in it, up to the length
# asked for.
long_folder() {
    local path='C:\Temp\Long folders' rest
    while [ $((${#path} + 1)) -lt "$1" ]; do
        rest=$(($1 - ${#path} - 1))
        path+="\\$(printf "%$((rest < 50 ? rest : 50))s" '' | tr ' ' x)"
    done
    [ ${#path} = "$1" ] && echo "$path"
}
# The checks above, for the longest folder: the uninstaller has the longest path Windows starts a
# program from.
long=$(long_folder 245)
program_files=("$folder" "$unix_folder")
folder=$long
unix_folder=$drive_c/${long:3}
unix_folder=${unix_folder//\\//}
installs_into() { setup_into "$1" || { cat "$work/setup.log"; return 1; }; }
expect "with /D= and a folder of 245 characters, a silent install ends with 0" installs_into "$folder"
expect "the program, its lamp pictures and the uninstaller, and only they, are there" has_program_files
expect "one Start menu shortcut, to tavolin.exe in that folder" has_one_shortcut
expect "the uninstall entry with its values" has_uninstall_entry
expect "the installed program, started as its shortcut says, shows its frame and its board, reads its lamps and ends with its Exit" \
    runs_to_exit long "$(finding shortcut target)" "$(finding shortcut folder)" "$folder"
expect "the QuietUninstallString ends with 0" uninstall_quietly
expect "nothing of Tavolin's left there, in the Start menus or the registry" nothing_left
folder=${program_files[0]}
unix_folder=${program_files[1]}
for length in 246 284; do
    expect "with a folder of $length characters, a silent install ends with error level 2 and installs nothing" \
        refuses_folder "$(long_folder "$length")"
done

echo "-- the same on the setup program's pages"
# The setup program with /D=FOLDER, answered as a user would (drive-frame.exe setup): what it shows
# is the lines given, it ends with code and it changes nothing.
answers_setup() {
    local name=$1 given=$2 code=$3 before
    shift 3
    before=$(drive_listing)
    drive "$name" setup 'C:\setup.exe' "/D=$given"
    [ "$(grep -v '^exit: ' "$work/$name.txt")" = "$(printf '%s\n' "$@")" ] && [ "$(finding "$name" exit)" = "$code" ] ||
        { cat "$work/$name.txt"; return 1; }
    unchanged_since "$before"
}
expect "a folder that cannot be made: a message says so, and the setup program ends with error level 2" \
    answers_setup blocked-page 'C:\Temp\Blocked\Tavolin' 2 \
    "message: Tavolin could not be installed: C:\Temp\Blocked\Tavolin cannot be its folder. Give the full path of a folder, such as $folder, on a drive that exists and with no file in its way."
too_long=$(long_folder 246)
expect "a folder of 246 characters: a message says so and the folder page stays, until the user cancels" \
    answers_setup long-page "$too_long" 1 "folder: $too_long" \
    "message: Tavolin cannot be installed in $too_long: Windows starts no program from a folder of more than 245 characters. Choose a shorter one." \
    "folder: $too_long" "message: Are you sure you want to quit Tavolin Setup?"

echo "-- a file of the user's in the folder"
expect "silent install ends with 0" installs_silently
echo "my notes" >"$unix_folder/My notes.txt"
expect "the QuietUninstallString ends with 0" uninstall_quietly
only_notes_left() {
    [ "$(ls -A "$unix_folder")" = "My notes.txt" ] && [ -z "$(start_menu_entries)" ] &&
        [ -z "$(registry_key "$uninstall_key\\Tavolin")" ]
}
expect "the user's file and its folder stay, nothing else of Tavolin's" only_notes_left

echo "-- the uninstaller run again"
spare_run() {
    drive_frame spare wine 'C:\drive-frame.exe' 'C:\result.txt' wait "$@" </dev/null >/dev/null 2>&1
    cat "$work/spare.txt"
}
expect "run where its copy waits for it, it reports error level 2" \
    test "$(spare_run 'C:\Temp\Spare\uninstall.exe' /S '_?=C:\Temp\Spare')" = "exit: 2"
expect "run as a user would, it ends" test "$(spare_run 'C:\Temp\Spare\uninstall.exe' /S)" = "exit: 0"
spare_untouched() {
    [ "$(ls -A "$spare" | tr '\n' ' ')" = "red.bmp tavolin.exe uninstall.exe " ] &&
        cmp "$spare/tavolin.exe" "$zip_folder/tavolin.exe" && [ "$(ls -A "$unix_folder")" = "My notes.txt" ] && others_stay
}
expect "it removed nothing: not beside itself, not in the old folder, not elsewhere" spare_untouched

echo "-- the portable ZIP"
zip_listing() { (cd "$zip_folder" && ls -A | tr '\n' ' '); unzip -Z1 "$zip_file" | grep -v "^Tavolin-$version/" || true; }
expect "one folder Tavolin-$version with the program, its lamps and README.txt" \
    test "$(zip_listing)" = "README.txt black.bmp red.bmp tavolin.exe "
zip_windows="C:\\Temp\\Lehrer Übungen\\Tavolin-$version"
expect "started from another folder, it shows its frame and its board, reads its lamps from $zip_windows and ends with its Exit" \
    runs_to_exit zip "$zip_windows\\tavolin.exe" 'C:\windows' "$zip_windows"
# The same check must see a lamp file it cannot read.
cp -r "$zip_folder" "$drive_c/Temp/Lehrer Übungen/Ohne Lampe"
rm "$drive_c/Temp/Lehrer Übungen/Ohne Lampe/black.bmp"
misses_lamp() {
    local copy='C:\Temp\Lehrer Übungen\Ohne Lampe'
    runs_board missing "$copy\tavolin.exe" 'C:\windows' &&
        lamp_lines missing | grep -aq "lamp picture $(debug_pattern "$copy\black.bmp")" &&
        ! lamp_lines missing | grep -aq "red.bmp"
}
expect "a copy without black.bmp reports it as not read" misses_lamp

echo "-- in the user's language"
# Wine takes the user's display language from the locale of the environment, and the code page of
# the command line too: the copy's path is plain ASCII.
cp -r "$zip_folder" "$drive_c/Temp/Languages"
speaks_in() {
    local name=$1 locale=$2 caption=$3
    drive_frame "$name" env LC_ALL="$locale" WINEDEBUG=-all wine explorer "/desktop=$name,1024x768" \
        'C:\drive-frame.exe' 'C:\result.txt' run 'C:\Temp\Languages\tavolin.exe' 'C:\windows' </dev/null >/dev/null 2>&1
    [[ $(finding "$name" caption) == "$caption - ["* ]] && [ "$(finding "$name" exit)" = 0 ] ||
        { cat "$work/$name.txt"; return 1; }
}
expect "with a Greek user locale, the frame speaks Greek" speaks_in greek el_GR.UTF-8 "Δυαδικοί αριθμοί"
expect "with an Austrian one, German" speaks_in german de_AT.UTF-8 "Binärzahlen"
expect "with the C locale, the designed English" speaks_in english C "Binary Numbers"

echo "installer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
