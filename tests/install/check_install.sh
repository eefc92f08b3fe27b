#!/bin/sh
# Installs the build into a scratch DESTDIR and checks what a desktop needs of
# it: every file where menus, icon themes, software centres and man look for
# it, one application id throughout, the release of this version, and the
# desktop entry and the metainfo accepted by their validators.
# Usage: check_install.sh CMAKE BUILD_DIR VERSION
# Exits 77 (skipped) when the checks pass but a validator is not installed.
set -eu
cmake=$1 build=$2 version=$3
id=org.xantira.Xantira

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >/dev/null
cd "$stage/usr"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

for file in bin/xantira share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/64x64/apps/$id.png \
    share/man/man1/xantira.1.gz share/doc/xantira/copyright share/doc/xantira/changelog.gz; do
  [ -s "$file" ] || fail "/usr/$file is not installed"
done
[ -x bin/xantira ] || fail "/usr/bin/xantira is not executable"

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -m1 '<release ' "$metainfo" | grep -q "version=\"$version\"" ||
  fail "the metainfo's newest release is not $version"
gzip -dc share/man/man1/xantira.1.gz | grep -q "^\.TH XANTIRA 1 .*\"xantira $version\"" ||
  fail "the manual page is not that of version $version"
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

[ "$failed" -eq 0 ] || exit 1
if [ -n "$missing" ]; then
  echo "SKIPPED: the installed files are in place, but these validators are not installed:$missing"
  exit 77
fi
