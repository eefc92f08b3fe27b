#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR with make install and checks what a
# desktop needs of it: every file where menus, icon themes, software centres and
# man look for it, one application id throughout, the release of this version,
# and the desktop entry and the metainfo accepted by their validators. Then
# make uninstall must refuse another destination, and with its own leave
# nothing of the program and everything else.
# Usage: check_install.sh CMAKE BUILD_DIR VERSION
# Exits 77 (skipped) when the checks pass but a validator is not installed.
set -eu
cmake=$1 build=$2 version=$3
id=org.xantira.Xantira

source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/root
# The build is there already (-o app), and the user's own record of an install
# from it stays as it is. Under make test, the outer make's jobserver is not ours.
run_make() {
  env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL PATH="$(dirname "$cmake"):$PATH" make -s -C "$source" \
    BUILD_DIR="$build" INSTALLED="$work/installed" "$@"
}
run_make -o app install DESTDIR="$stage" PREFIX=/usr >/dev/null
cd "$stage/usr"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

for file in bin/xantira share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/64x64/apps/$id.png \
    share/man/man1/xantira.1.gz share/man/ru/man1/xantira.1.gz share/doc/xantira/copyright share/doc/xantira/changelog.gz; do
  [ -s "$file" ] || fail "/usr/$file is not installed"
done
[ -x bin/xantira ] || fail "/usr/bin/xantira is not executable"
# Printing and SVG come from the program's module, which it must find where it was installed.
QT_QPA_PLATFORM=offscreen bin/xantira --export 1..2 --rows roman --svg "$work/rows.svg" >/dev/null 2>&1 ||
  fail "the installed program cannot write an SVG: it does not find its export module"

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -m1 '<release ' "$metainfo" | grep -q "version=\"$version\"" ||
  fail "the metainfo's newest release is not $version"
for page in man1 ru/man1; do
  gzip -dc share/man/$page/xantira.1.gz | grep -q "^\.TH XANTIRA 1 .*\"xantira $version\"" ||
    fail "the manual page in $page is not that of version $version"
done
grep -q '^Name\[ru\]=' "$desktop" || fail "the desktop entry has no Russian name"
grep -q '<name xml:lang="ru">' "$metainfo" || fail "the metainfo has no Russian name"
gzip -dc share/doc/xantira/changelog.gz | head -n 1 | grep -q "^xantira ($version)" ||
  fail "the changelog's newest entry is not $version"

missing=
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
else
  missing="$missing desktop-file-validate (desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
else
  missing="$missing appstreamcli (appstream)"
fi

mkdir -p share/doc/other
touch share/applications/other.desktop share/doc/other/copyright
for wrong in "$stage /usr/local" "$stage /" "$work/other /usr"; do
  set -- $wrong
  if run_make uninstall DESTDIR="$1" PREFIX="$2" >/dev/null 2>&1; then fail "make uninstall takes DESTDIR=$1 PREFIX=$2"; fi
  [ -s bin/xantira ] || fail "make uninstall with DESTDIR=$1 PREFIX=$2 removed /usr/bin/xantira"
done
run_make uninstall DESTDIR="$stage" PREFIX=/usr >/dev/null || fail "make uninstall failed"
left=$(find "$stage" ! -type d -o -name 'xantira*' | sort)
[ "$left" = "$stage/usr/share/applications/other.desktop
$stage/usr/share/doc/other/copyright" ] || fail "what make uninstall leaves is not just the files of others:
$left"

[ "$failed" -eq 0 ] || exit 1
if [ -n "$missing" ]; then
  echo "SKIPPED: the installed files are in place, but these validators are not installed:$missing"
  exit 77
fi
