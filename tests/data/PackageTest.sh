#!/usr/bin/env bash
# Builds a Debian package of the game as a distribution would (its compiler flags, no tests, the
# binary under games/, the system's fonts and stb) from a copy of the sources with a minimal
# debian/ folder made here, then checks it with lintian: no error and no warning. The installed
# tree of that build is then checked as any install is (InstallTreeTest.sh).
#   PackageTest.sh SOURCE_DIR WORK_DIR
# WORK_DIR is emptied first. It stays at the same place from run to run, so that ccache, which
# sees the paths, finds the last run's objects.
set -euo pipefail
src=$(cd "$1" && pwd)
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in dpkg-buildpackage dh lintian; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup.sh installs it)"
done

rm -rf "$work"
version=$(sed -n 's/^project(HoopRun VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
tree=$work/hooprun-$version
mkdir -p "$tree"
# The sources as they stand, tracked or new, without what the ignore list keeps out (builds);
# outside a git checkout, everything but the build folders.
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$src" ls-files -z --cached --others --exclude-standard |
    tar -C "$src" --null --no-recursion --ignore-failed-read -cf - --files-from=- | tar -xf - -C "$tree"
else
  tar -C "$src" --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$tree"
fi

mkdir -p "$tree/debian/source"
echo "3.0 (native)" >"$tree/debian/source/format"
cat >"$tree/debian/control" <<'EOF'
Source: hooprun
Section: games
Priority: optional
Maintainer: The Hoop Run developers <developers@hooprun.invalid>
Build-Depends: debhelper-compat (= 13),
               cmake,
               gettext,
               libbullet-dev,
               libepoxy-dev,
               libfontconfig-dev,
               libglm-dev,
               libimgui-dev,
               libsdl2-dev,
               libsqlite3-dev,
               libstb-dev,
               librsvg2-bin,
               ninja-build,
               nlohmann-json3-dev,
               pkgconf | pkg-config,
Standards-Version: 4.6.2
Rules-Requires-Root: no

Package: hooprun
Architecture: any
Depends: fonts-comfortaa, fonts-dejavu-core, ${misc:Depends}, ${shlibs:Depends}
Description: casual arcade game of a chain of balls launched into a ring
 A short chain of balls rolls along a platform while the player steers it
 sideways with one finger or the mouse: obstacles burst balls, loose balls
 join the chain and gaps swallow them. At the end a ramp launches the balls
 at a target ring, and the balls that land in its hole carry over to the next
 platform. Ten platforms make a level.
EOF
cat >"$tree/debian/rules" <<'EOF'
#!/usr/bin/make -f
export DEB_BUILD_MAINT_OPTIONS = hardening=+all

%:
	dh $@ --buildsystem=cmake+ninja

override_dh_auto_configure:
	dh_auto_configure -- -DCMAKE_INSTALL_BINDIR=games -DHOOPRUN_SYSTEM_FONTS=ON -DBUILD_TESTING=OFF

# The licence is in debian/copyright already.
execute_after_dh_auto_install:
	rm debian/hooprun/usr/share/doc/hooprun/LICENSE
EOF
chmod +x "$tree/debian/rules"
cat >"$tree/debian/changelog" <<EOF
hooprun ($version) unstable; urgency=medium

  * Built by the package test.

 -- The Hoop Run developers <developers@hooprun.invalid>  $(date -R)
EOF
{
  echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
  echo "Upstream-Name: hooprun"
  echo
  echo "Files: *"
  echo "Copyright: $(sed -n 's/^Copyright (c) //p' "$src/LICENSE")"
  echo "License: Expat"
  echo
  # The AppStream metadata carries a licence of its own, as the file says.
  echo "Files: data/*.metainfo.xml"
  echo "Copyright: $(sed -n 's/^Copyright (c) //p' "$src/LICENSE")"
  echo "License: $(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$src"/data/*.metainfo.xml)"
  echo
  echo "License: CC0-1.0"
  echo " On Debian systems, the complete text of the CC0 1.0 Universal licence can be"
  echo " found in /usr/share/common-licenses/CC0-1.0."
  echo
  echo "License: Expat"
  # The licence's text after its copyright line, indented, with empty lines as " .".
  sed -n '/^Permission/,$p' "$src/LICENSE" | sed 's/^$/./; s/^/ /'
} >"$tree/debian/copyright"

jobs=$(nproc 2>/dev/null || echo 2)
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$((jobs < 6 ? jobs : 6))" \
  dpkg-buildpackage --build=full --no-sign >"$work/build.log" 2>&1) ||
  { tail -n 40 "$work/build.log"; fail "dpkg-buildpackage (the log is $work/build.log)"; }
grep -i "warning:" "$work/build.log" | grep -v "^dpkg-\|^dh_" | head -n 20 || true

changes=$(ls "$work"/hooprun_"$version"_*.changes)
# Every tag is shown; errors and warnings fail the test.
lintian --info --display-info --pedantic --fail-on error,warning "$changes" | tee "$work/lintian.txt" ||
  fail "lintian found errors or warnings"

deb=$(ls "$work"/hooprun_"$version"_*.deb)
contents=$(dpkg-deb --contents "$deb")
grep -q "\./usr/games/hooprun$" <<<"$contents" || fail "the package has no usr/games/hooprun"
if grep -q "\.ttf$" <<<"$contents"; then fail "the package carries a copy of a font"; fi
if ! dpkg-deb --field "$deb" Depends | grep -q "libstb0"; then fail "the game does not link Debian's libstb"; fi

bash "$src/tests/data/InstallTreeTest.sh" "$tree/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)" \
  games share share/man share/doc/hooprun ON
echo "package: built, lintian clean of errors and warnings, install tree checked"
