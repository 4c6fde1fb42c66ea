#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings the catalogues in step with the sources: lists every message the program looks up
# (po/ListTexts.cpp, built from forms/), adds the desktop entry's, the AppStream file's and the setup
# program's, writes the template po/tavolin.pot, merges it into each po/CODE.po of po/LINGUAS with
# msgmerge, makes the pseudo-language po/qps.po and the table built into the program,
# forms/Catalogues.inc.
#
# Usage: po/update.sh           write the files that changed
#        po/update.sh --check   change nothing; list the files that are not in step and end with 1
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/setup.sh
source scripts/setup.sh
tavolin_install gettext python3

check=false
case "${1:-}" in
"") ;;
--check) check=true ;;
*)
    echo "usage: po/update.sh [--check]" >&2
    exit 2
    ;;
esac

# The lister needs the build's generated maker header: configure once if there is no build yet.
if [ ! -f build/CMakeCache.txt ]; then
    tavolin_install "${tavolin_packages[@]}"
    cmake --preset default -G Ninja >/dev/null
fi
if ! built=$(cmake --build build --target tavolin_list_texts 2>&1); then
    echo "$built"
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/po"
if ! build/po/tavolin_list_texts >"$work/program.po"; then
    echo "po/update.sh: the windows show texts that no catalogue can translate (above)"
    exit 1
fi
python3 po/catalogue.py template "$work/program.po" | msgcat -o "$work/po/tavolin.pot" -
while read -r code; do
    msgmerge --quiet --previous --lang="$code" -o "$work/po/$code.po" "po/$code.po" "$work/po/tavolin.pot"
done < <(grep -v '^#' po/LINGUAS | grep .)
python3 po/catalogue.py --po "$work/po" pseudo | msgcat -o "$work/po/qps.po" -
python3 po/catalogue.py --po "$work/po" table >"$work/Catalogues.inc"

stale=()
for made in "$work"/po/*.po "$work/po/tavolin.pot" "$work/Catalogues.inc"; do
    name=$(basename "$made")
    target=po/$name
    [ "$name" = Catalogues.inc ] && target=forms/$name
    if ! cmp -s "$made" "$target"; then
        stale+=("$target")
        $check || cp "$made" "$target"
    fi
done

if $check; then
    if [ ${#stale[@]} -ne 0 ]; then
        echo "Not in step with the sources (run po/update.sh and commit the result):"
        printf '  %s\n' "${stale[@]}"
        exit 1
    fi
    echo "catalogues: in step with the sources"
elif [ ${#stale[@]} -ne 0 ]; then
    printf 'updated %s\n' "${stale[@]}"
fi
