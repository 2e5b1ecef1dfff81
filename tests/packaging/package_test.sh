#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user meets it: built by CPack from a fresh clone of the committed tree,
# checked by lintian, desktop-file-validate and appstreamcli, its file types resolved by xdg-mime,
# then installed with apt into a clean Debian root made by debootstrap, run from the installed
# path (--version and a script), and removed again, leaving none of its files behind.
#   package_test.sh SOURCE_DIR WORK_DIR
# Exits 77 (skipped) only for the clean root when the test is not root, and says so.
set -euo pipefail
src=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
for tool in git cmake cpack lintian desktop-file-validate appstreamcli xdg-mime mimetype update-mime-database \
            update-desktop-database dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh --tests installs it)"
done

echo "== build the package from a fresh clone"
git clone -q "$src" "$work/src"
(cd "$work/src" && cmake --preset package >/dev/null && cmake --build --preset package -j"$(nproc)" >/dev/null)
(cd "$work/src/build/package" && cpack -G DEB >/dev/null)
deb=$(ls "$work"/src/build/package/quillon_*.deb)
echo "built $(basename "$deb")"

echo "== lintian, desktop-file-validate, appstreamcli"
lintian --fail-on error "$deb" 2>&1 | grep -v "running with root privileges" | tee "$work/lintian.txt" || true
grep -q '^E:' "$work/lintian.txt" && fail "lintian reports errors"
desktop-file-validate "$work/src/packaging/quillon.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/src/packaging/io.github.quillon.Quillon.metainfo.xml" || fail "appstreamcli"

echo "== file types through the desktop's own lookup"
stage="$work/stage"
dpkg-deb -x "$deb" "$stage"
for f in /usr/bin/quillon /usr/share/applications/quillon.desktop /usr/share/man/man1/quillon.1.gz \
  /usr/share/metainfo/io.github.quillon.Quillon.metainfo.xml /usr/share/mime/packages/quillon.xml \
  /usr/share/icons/hicolor/scalable/apps/quillon.svg /usr/share/icons/hicolor/{48x48,128x128,256x256}/apps/quillon.png \
  /usr/share/quillon/translations/quillon_en.qm /usr/libexec/quillon/quillon-script \
  /usr/libexec/quillon/quillon-network.so; do
  [[ -f $stage$f ]] || fail "the package holds no $f"
done
update-mime-database "$stage/usr/share/mime" >/dev/null 2>&1
update-desktop-database "$stage/usr/share/applications"
printf 'VRD_QLN\r\n' >"$work/demo.qln"
type=$(XDG_DATA_DIRS="$stage/usr/share" XDG_DATA_HOME="$work/home" xdg-mime query filetype "$work/demo.qln")
[[ $type == application/x-quillon-project ]] || fail "demo.qln is '$type'"
app=$(XDG_DATA_DIRS="$stage/usr/share" XDG_DATA_HOME="$work/home" xdg-mime query default application/x-quillon-project)
[[ $app == quillon.desktop ]] || fail "the default for application/x-quillon-project is '$app'"
echo "demo.qln is $type, opened by $app"

if [[ $(id -u) -ne 0 ]] || ! command -v debootstrap >/dev/null || ! command -v unshare >/dev/null; then
  echo "SKIPPED: installing into a clean root needs root, debootstrap and unshare"
  exit 77
fi

echo "== a clean Debian root"
root="$work/root"
mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
mirror=${mirror:-http://deb.debian.org/debian}
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; fail "debootstrap"; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
# A mount namespace of its own, so that /proc in the root goes away with the test.
in_root() { unshare --mount --fork chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
in_root sh -c 'mount -t proc proc /proc && apt-get -qq update &&
  DEBIAN_FRONTEND=noninteractive apt-get -y -qq --no-install-recommends install /tmp/'"$(basename "$deb")" \
  >"$work/install.log" 2>&1 || { tail -20 "$work/install.log"; fail "apt-get install"; }
in_root dpkg -L quillon | sort >"$work/files.txt"
grep -qx /usr/bin/quillon "$work/files.txt" || fail "the package holds no /usr/bin/quillon"

echo "== run from the installed path"
version=$(in_root /usr/bin/quillon --version)
echo "$version"
[[ $version == "quillon "* ]] || fail "--version printed '$version'"
runner=$(in_root /usr/libexec/quillon/quillon-script --version)
[[ $runner == "$version" ]] || fail "the installed script runner's --version printed '$runner'"
out=$(printf 'print GroupeRecord 0 27\nprint frmMDI.Caption\n' |
  in_root env QT_QPA_PLATFORM=offscreen /usr/bin/quillon --script -)
echo "$out"
[[ $out == *"GroupeRecord 0 27 = 5"* ]] || fail "the installed program's script printed '$out'"

echo "== remove"
in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get -y -qq purge quillon' >"$work/purge.log" 2>&1 ||
  { tail -20 "$work/purge.log"; fail "apt-get purge"; }
if in_root dpkg -L quillon >/dev/null 2>&1; then fail "dpkg still lists quillon"; fi
left=0
while read -r f; do
  [[ -f $root$f || -L $root$f ]] && { echo "left behind: $f"; left=1; }
done <"$work/files.txt"
((left == 0)) || fail "files of the package are left after purge"
echo "PASS: the package builds, validates, installs, runs and removes cleanly"
