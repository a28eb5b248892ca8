#!/usr/bin/env bash
# The Debian package as a user gets it: made by cpack from the build, its contents and
# dependencies looked at, unpacked (dpkg-deb -x) and its program run: --version, and an update
# and a render of a small library in the user's data folder, which the first start fills with
# the bundled files. The desktop entry and the AppStream metainfo in it must validate.
#   package_test.sh BUILD_DIR FIXTURES
set -euo pipefail
build="$1"
fixtures="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  fail "cpack: $(tail -5 "$tmp/cpack.log")"
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
deb="$tmp/out/kestrin_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$tmp/out")"

# Its dependencies, found by dpkg-shlibdeps from the program's libraries.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6gui6 libfreeimage3 libnova fonts-dejavu-core; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# What it installs, all under /usr.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/contents"
for f in /usr/bin/kestrin \
  /usr/share/applications/org.kestrin_radio.Kestrin.desktop \
  /usr/share/metainfo/org.kestrin_radio.Kestrin.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/org.kestrin_radio.Kestrin.svg \
  /usr/share/icons/hicolor/16x16/apps/org.kestrin_radio.Kestrin.png \
  /usr/share/icons/hicolor/256x256/apps/org.kestrin_radio.Kestrin.png \
  /usr/share/kestrin/kestrin_about.png /usr/share/kestrin/click.wav \
  /usr/share/kestrin/help/drmhelp.html; do
  grep -qx "$f" "$tmp/contents" || fail "the package lacks $f"
done
grep -v '^/usr/' "$tmp/contents" | grep -v '^/$' && fail "the package installs outside /usr"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/org.kestrin_radio.Kestrin.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.kestrin_radio.Kestrin.metainfo.xml" \
  >"$tmp/appstream.log" || fail "appstreamcli: $(cat "$tmp/appstream.log")"

# The unpacked program, with a home of its own and no display.
mkdir -p "$tmp/home"
run() { env -i PATH=/usr/bin:/bin HOME="$tmp/home" setsid "$root/usr/bin/kestrin" "$@" </dev/null; }
folder="$tmp/home/.local/share/Kestrin"
run --version >"$tmp/version"
grep -qx "Kestrin $version.*" "$tmp/version" || fail "--version: $(cat "$tmp/version")"
grep -qx "Application folder: $folder" "$tmp/version" || fail "--version: $(cat "$tmp/version")"
run update "$fixtures/DreamLog.txt" "$fixtures/DreamLogLong.csv" 2>"$tmp/err" || fail "update: $(cat "$tmp/err")"
run render --png "$tmp/plot.png" 2>"$tmp/err" || fail "render: $(cat "$tmp/err")"
[ "$(head -c 8 "$tmp/plot.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "render made no PNG"
cmp -s "$folder/help/drmhelp.html" "$root/usr/share/kestrin/help/drmhelp.html" ||
  fail "the first start did not fill $folder with the bundled files"
echo "all passed: $(basename "$deb")"
