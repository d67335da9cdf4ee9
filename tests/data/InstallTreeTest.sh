#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it as a packager would: every file in its
# place, the desktop entry and the metainfo valid, the icons at their sizes, and the installed
# game running from a folder that is neither the build nor the prefix.
#   InstallTreeTest.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
id=io.github.hooprun.HoopRun
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in \
  bin/hooprun \
  share/hooprun/fonts/Comfortaa-Bold.ttf share/hooprun/fonts/LICENSE.Comfortaa \
  share/hooprun/fonts/DejaVuSans-Bold.ttf share/hooprun/fonts/LICENSE.DejaVu \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/64x64/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
  share/icons/hicolor/256x256/apps/$id.png \
  share/man/man6/hooprun.6 share/doc/hooprun/LICENSE; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/hooprun" ] || fail "bin/hooprun is not executable"
grep -q "SIL OPEN FONT LICENSE" "$prefix/share/hooprun/fonts/LICENSE.Comfortaa" || fail "Comfortaa's licence text"
grep -q "^\.TH HOOPRUN 6" "$prefix/share/man/man6/hooprun.6" || fail "the man page has no title line"
if grep -q "@[A-Z_]*@" "$prefix/share/man/man6/hooprun.6" "$prefix/share/metainfo/$id.metainfo.xml"; then
  fail "a placeholder was left unfilled"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 64 128 256; do
  got=$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}px icon is $got"
done

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (tools/setup.sh installs it)"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (tools/setup.sh installs it)"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# The installed game, started from elsewhere with a home of its own.
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
export HOME=$work/home
unset XDG_DATA_HOME
summary=$("$prefix/bin/hooprun" --headless --autopilot --frames 30 --seed 4 | tail -n 1)
case "$summary" in
  *'"frames":30'*'"store":"temporary"'*) ;;
  *) fail "headless summary: $summary" ;;
esac
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$prefix/bin/hooprun" --frames 3 --seed 4 --screenshot shot.png 2>"$work/stderr.txt" || fail "windowed run"
[ -s shot.png ] || fail "the windowed run wrote no screenshot"
if grep -i "font" "$work/stderr.txt"; then fail "the installed game did not find its font"; fi
echo "install tree: all checks passed"
