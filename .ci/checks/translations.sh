#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The translation catalogues (po/README.md): each one passes msgfmt --check with its shortcut marks;
# each is complete, with no fuzzy entry and its placeholders kept (po/catalogue.py check); and the
# template, the catalogues, the pseudo-language and the table built into the program are in step with
# the sources (po/update.sh --check), so that a text added to the program without its translations
# fails here.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/setup.sh
source scripts/setup.sh
tavolin_install gettext python3

status=0
checked=0
for po in po/*.po; do
    checked=$((checked + 1))
    if ! msgfmt --check --check-accelerators='&' -o /dev/null "$po"; then
        echo "$po: rejected by msgfmt --check"
        status=1
    fi
done
python3 po/catalogue.py check || status=1
bash po/update.sh --check || status=1

if [ "$status" -ne 0 ]; then
    echo "translations: FAILED"
    exit 1
fi
echo "translations: $checked catalogues checked"
