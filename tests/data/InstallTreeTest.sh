#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it as a packager would: every file in its
# place, the desktop entry and the metainfo valid, the icons at their sizes, and the installed
# game running from a folder that is neither the build nor the prefix.
#   InstallTreeTest.sh BUILD_DIR BINDIR DATADIR MANDIR DOCDIR SYSTEM_FONTS
# with the build's GNU install directories (relative to the prefix) and whether it uses the
# system's fonts (ON) rather than installing copies.
set -euo pipefail
build=$1 bindir=$2 datadir=$3 mandir=$4 docdir=$5 system_fonts=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
id=io.github.hooprun.HoopRun
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in \
  "$bindir/hooprun" \
  "$datadir/applications/$id.desktop" "$datadir/metainfo/$id.metainfo.xml" \
  "$datadir/icons/hicolor/scalable/apps/$id.svg" \
  "$datadir/icons/hicolor/48x48/apps/$id.png" "$datadir/icons/hicolor/64x64/apps/$id.png" \
  "$datadir/icons/hicolor/128x128/apps/$id.png" "$datadir/icons/hicolor/256x256/apps/$id.png" \
  "$mandir/man6/hooprun.6" "$docdir/LICENSE"; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/$bindir/hooprun" ] || fail "$bindir/hooprun is not executable"
fonts=$prefix/$datadir/hooprun/fonts
case "$system_fonts" in
  ON|on|TRUE|true|1|YES|yes)
    # The system's own fonts: no copies, and no licences of copies.
    [ ! -e "$fonts" ] || fail "fonts were installed: $(ls "$fonts")" ;;
  *)
    for file in Comfortaa-Bold.ttf LICENSE.Comfortaa DejaVuSans-Bold.ttf LICENSE.DejaVu; do
      [ -s "$fonts/$file" ] || fail "fonts/$file is not installed"
    done
    grep -q "SIL OPEN FONT LICENSE" "$fonts/LICENSE.Comfortaa" || fail "Comfortaa's licence text" ;;
esac
man=$prefix/$mandir/man6/hooprun.6
grep -q "^\.TH HOOPRUN 6" "$man" || fail "the man page has no title line"
if grep -q "@[A-Z_]*@" "$man" "$prefix/$datadir/metainfo/$id.metainfo.xml"; then
  fail "a placeholder was left unfilled"
fi
# The manual names the folders the game uses wherever it is installed, not the prefix it was
# configured for.
configured=$(grep -m1 '^CMAKE_INSTALL_PREFIX:' "$build/CMakeCache.txt" | cut -d= -f2)
if grep -qF "$configured/$datadir/hooprun" "$man"; then
  fail "the man page names the configure-time prefix"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 48 64 128 256; do
  got=$(png_size "$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}px icon is $got"
done

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (tools/setup.sh installs it)"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (tools/setup.sh installs it)"
desktop-file-validate "$prefix/$datadir/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/$datadir/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# The installed game, started from elsewhere with a home of its own.
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
export HOME=$work/home
unset XDG_DATA_HOME
summary=$("$prefix/$bindir/hooprun" --headless --autopilot --frames 30 --seed 4 | tail -n 1)
case "$summary" in
  *'"frames":30'*'"store":"temporary"'*) ;;
  *) fail "headless summary: $summary" ;;
esac
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$prefix/$bindir/hooprun" --frames 3 --seed 4 --screenshot shot.png 2>"$work/stderr.txt" || fail "windowed run"
[ -s shot.png ] || fail "the windowed run wrote no screenshot"
if grep -i "font" "$work/stderr.txt"; then fail "the installed game did not find its font"; fi
echo "install tree: all checks passed"
