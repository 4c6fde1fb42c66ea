#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Validates what Tavolin installs, builds its Debian package, installs it with apt-get, starts the
# installed command under Xvfb, closes its frame, and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/setup.sh
tavolin_install desktop-file-utils appstream dpkg-dev file xvfb xauth python3-xlib
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

stage=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$stage" "$log"' EXIT

deb=$(packaging/make-deb.sh)
DESTDIR="$stage" cmake --install build --prefix /usr >/dev/null
desktop-file-validate "$stage"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml
# Both speak the catalogues' languages.
for code in de el es fr it nl pl pt_BR tr uk; do
    grep -q "^Comment\[$code\]=" "$stage"/usr/share/applications/*.desktop || { echo "no $code comment"; exit 1; }
    grep -q "<summary xml:lang=\"$code\">" "$stage"/usr/share/metainfo/*.metainfo.xml || { echo "no $code summary"; exit 1; }
done

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q --reinstall -o DPkg::Lock::Timeout=600 "./$deb"
files=$(dpkg-query -L tavolin | while read -r path; do [ -f "$path" ] && echo "$path"; done)
[ -n "$files" ]

# The installed command: a frame shown, then an orderly end when the frame is closed.
command=$(command -v tavolin)
xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 .ci/checks/close-frame.py "Binary Numbers" "$command" \
    >"$log" 2>&1 || { cat "$log"; exit 1; }
cat "$log"
program=$(sed -n 's/^program: //p' "$log")
folder=$(dirname "$program")
[ "$folder" = /usr/lib/tavolin ] || { echo "the program runs from $folder"; exit 1; }
for lamp in red.bmp black.bmp; do
    [ "$(head -c 2 "$folder/$lamp")" = BM ] || { echo "no lamp picture $folder/$lamp"; exit 1; }
done
if grep -i "lamp picture" "$log"; then
    exit 1
fi

"${sudo[@]}" apt-get remove -y -q -o DPkg::Lock::Timeout=600 tavolin
left=$(for path in $files; do if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi; done)
[ -z "$left" ] || { echo "left behind after removal:"; echo "$left"; exit 1; }
[ ! -e /usr/lib/tavolin ] || { echo "/usr/lib/tavolin left behind"; exit 1; }
echo "package: validated, installed, started, closed and removed"
