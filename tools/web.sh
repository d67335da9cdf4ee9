#!/usr/bin/env bash
# The browser build: WebAssembly + WebGL2 from the same sources, as a static site.
#   tools/web.sh                  install what it needs, build build-web/site/
#   tools/web.sh --serve [PORT]   the same, then serve the site on http://localhost:PORT/ (8080)
#   tools/web.sh --deps           only the libraries, into build-web/prefix/
#   tools/web.sh --test           the site, then the browser build's tests: the unit tests under
#                                 node, the headless game under node against the native build
#                                 (build/app/hooprun), and the page in chromium
# The libraries (SDL2, Bullet, SQLite, Dear ImGui) are compiled from Debian's own source packages
# into build-web/prefix/, each again only when its Debian version changes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
prefix=$out/prefix
sources=$out/sources
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}

serve=0 port=8080 deps_only=0 run_tests=0
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1; if [[ ${2:-} =~ ^[0-9]+$ ]]; then port=$2; shift; fi ;;
    --deps) deps_only=1 ;;
    --test) run_tests=1 ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option '$1' (--serve [PORT], --deps, --test)" >&2; exit 2 ;;
  esac
  shift
done

as_root=()
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null || { echo "web.sh: need root or sudo to install packages" >&2; exit 1; }
  as_root=(sudo)
fi

install_packages() {
  local packages=(emscripten chromium tcl dpkg-dev gettext python3 librsvg2-bin libgtest-dev
                  libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core fonts-comfortaa)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # The browser tests' driver comes from npm; a node that carries its own npm needs no package.
  command -v npm >/dev/null || missing+=(npm)
  # apt-get source needs the source lists of bookworm main.
  local src_list=/etc/apt/sources.list.d/hooprun-web-src.sources fresh_lists=0
  if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
      'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
      "${as_root[@]}" tee "$src_list" >/dev/null
    fresh_lists=1
  fi
  if [ ${#missing[@]} -gt 0 ] || [ $fresh_lists = 1 ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq >/dev/null
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# Debian's emscripten links with acorn from Debian's node modules; a node with fetch built in
# would fetch the .wasm by URL under node, so fetch is switched off there.
export NODE_PATH=/usr/share/nodejs
node_flags=()
# Asked of the node that install_packages brings, so only once it is there.
choose_node_flags() {
  node --no-experimental-fetch -e 0 2>/dev/null && node_flags=(--no-experimental-fetch)
  export EM_NODE_JS_FLAGS="${node_flags[*]}"
}

# Unpacks Debian's source of a package, at the version the archive has now, into
# build-web/sources/; prints the folder.
unpack_source() {
  local package=$1 version
  version=$(apt-cache showsrc "$package" | awk '/^Version:/ {print $2; exit}')
  [ -n "$version" ] || { echo "web.sh: no Debian source for $package" >&2; exit 1; }
  mkdir -p "$sources"
  local upstream=${version#*:}
  upstream=${upstream%-*}
  local folder
  folder=$(find "$sources" -maxdepth 1 -type d -name "*-${upstream}" | head -1)
  if [ -z "$folder" ]; then
    (cd "$sources" && apt-get source -qq --only-source "$package=$version" >/dev/null 2>&1) ||
      { echo "web.sh: apt-get source $package=$version failed" >&2; exit 1; }
    folder=$(find "$sources" -maxdepth 1 -type d -name "*-${upstream}" | head -1)
  fi
  echo "$folder"
}

# True when the package's library in the prefix was built from the version the archive has now.
built() {
  local package=$1 version
  version=$(apt-cache showsrc "$package" | awk '/^Version:/ {print $2; exit}')
  [ -f "$prefix/stamps/$package" ] && [ "$(cat "$prefix/stamps/$package")" = "$version" ]
}
stamp() {
  mkdir -p "$prefix/stamps"
  apt-cache showsrc "$1" | awk '/^Version:/ {print $2; exit}' >"$prefix/stamps/$1"
}

emcmake_build() {
  local src=$1 bld=$2
  shift 2
  emcmake cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR=node "$@" >"$bld.log" 2>&1 ||
    { tail -30 "$bld.log"; exit 1; }
  cmake --build "$bld" -j "$jobs" >>"$bld.log" 2>&1 && cmake --install "$bld" >>"$bld.log" 2>&1 ||
    { tail -30 "$bld.log"; exit 1; }
}

build_sdl2() {
  built libsdl2 && return 0
  echo "web.sh: building SDL2 from Debian's source"
  local src
  src=$(unpack_source libsdl2)
  rm -rf "$out/deps/sdl2"
  mkdir -p "$out/deps"
  emcmake_build "$src" "$out/deps/sdl2" -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  stamp libsdl2
}

build_bullet() {
  built bullet && return 0
  echo "web.sh: building Bullet from Debian's source"
  local src
  src=$(unpack_source bullet)
  rm -rf "$out/deps/bullet"
  mkdir -p "$out/deps"
  emcmake_build "$src" "$out/deps/bullet" -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBULLET2_MULTITHREADING=OFF
  stamp bullet
}

build_sqlite() {
  built sqlite3 && return 0
  echo "web.sh: building SQLite from Debian's source"
  local src
  src=$(unpack_source sqlite3)
  rm -rf "$out/deps/sqlite"
  mkdir -p "$out/deps/sqlite" "$prefix/lib" "$prefix/include"
  # The source package is the full tree: its amalgamation is made with tclsh.
  (cd "$out/deps/sqlite" && "$src/configure" --disable-tcl >configure.log 2>&1 &&
    make sqlite3.c >make.log 2>&1) || { tail -20 "$out/deps/sqlite/make.log"; exit 1; }
  (cd "$out/deps/sqlite" &&
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
      -DSQLITE_DEFAULT_MEMSTATUS=0 && emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o)
  cp "$out/deps/sqlite/sqlite3.h" "$out/deps/sqlite/sqlite3ext.h" "$prefix/include/"
  stamp sqlite3
}

build_imgui() {
  built imgui && return 0
  echo "web.sh: building Dear ImGui from Debian's source"
  local src
  src=$(unpack_source imgui)
  rm -rf "$out/deps/imgui"
  mkdir -p "$out/deps/imgui" "$prefix/lib" "$prefix/include/imgui/backends"
  local objs=() f
  for f in imgui imgui_draw imgui_tables imgui_widgets imgui_demo misc/cpp/imgui_stdlib; do
    em++ -O2 -c "$src/$f.cpp" -I"$src" -o "$out/deps/imgui/$(basename "$f").o"
    objs+=("$out/deps/imgui/$(basename "$f").o")
  done
  emar rcs "$prefix/lib/libimgui.a" "${objs[@]}"
  cp "$src"/imgui.h "$src"/imconfig.h "$src"/imgui_internal.h "$src"/imstb_*.h \
    "$src"/misc/cpp/imgui_stdlib.h "$prefix/include/imgui/"
  cp "$src"/backends/imgui_impl_sdl.* "$src"/backends/imgui_impl_opengl3.* \
    "$src"/backends/imgui_impl_opengl3_loader.h "$prefix/include/imgui/backends/" 2>/dev/null ||
    cp "$src"/backends/imgui_impl_sdl.* "$src"/backends/imgui_impl_opengl3.* "$prefix/include/imgui/backends/"
  stamp imgui
}

# GoogleTest comes as sources with Debian's libgtest-dev, for the tests that run under node.
build_gtest() {
  local version
  version=$(dpkg-query -W -f='${Version}' libgtest-dev)
  [ -f "$prefix/stamps/googletest" ] && [ "$(cat "$prefix/stamps/googletest")" = "$version" ] && return 0
  echo "web.sh: building GoogleTest from Debian's libgtest-dev"
  rm -rf "$out/deps/googletest"
  mkdir -p "$out/deps" "$prefix/stamps"
  emcmake_build /usr/src/googletest "$out/deps/googletest" -Dgtest_disable_pthreads=ON
  echo "$version" >"$prefix/stamps/googletest"
}

# Header-only libraries, linked in folder by folder: never all of /usr/include.
link_headers() {
  mkdir -p "$prefix/include"
  local h
  for h in glm nlohmann stb; do
    ln -sfn "/usr/include/$h" "$prefix/include/$h"
  done
}

install_packages
choose_node_flags
build_sdl2
build_bullet
build_sqlite
build_imgui
build_gtest
link_headers
[ $deps_only = 1 ] && exit 0

# The game: the same sources, the browser's platform and GL layers.
build_game() {
  echo "web.sh: building the game"
  local bld=$out/game
  if [ ! -f "$bld/build.ninja" ]; then
    emcmake cmake -S "$root" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DHOOPRUN_WEB_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX=/app \
      "-DCMAKE_CROSSCOMPILING_EMULATOR=node;${node_flags[*]}" >"$out/game-configure.log" 2>&1 ||
      { tail -30 "$out/game-configure.log"; exit 1; }
  fi
  cmake --build "$bld" -j "$jobs" --target hooprun hooprun-node
}
build_game

# The static site: our page, the game's .js/.wasm/.data, the manifest, the icons and a service
# worker that caches all of them.
write_site() {
  local site=$out/site app=$out/game/app
  rm -rf "$site.new"
  mkdir -p "$site.new"
  cp "$app/hooprun.js" "$app/hooprun.wasm" "$app/hooprun.data" "$site.new/"
  cp "$root/data/web/index.html" "$root/data/web/page.js" "$root/data/web/manifest.webmanifest" "$site.new/"
  local svg=$root/data/icons/io.github.hooprun.HoopRun.svg
  rsvg-convert --width 192 --height 192 --output "$site.new/icon-192.png" "$svg"
  rsvg-convert --width 512 --height 512 --output "$site.new/icon-512.png" "$svg"
  # The maskable icon keeps the drawing inside the safe circle (the middle 80 %) on its sky colour.
  {
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 320 320">'
    echo '<rect width="320" height="320" fill="#2f6fd6"/>'
    echo '<svg x="32" y="32" width="256" height="256" viewBox="0 0 256 256">'
    sed -e '1{/^<?xml/d}' -e '/^<svg /d' -e '/^<!--/d' "$svg"
    echo '</svg>'
  } >"$out/maskable.svg"
  rsvg-convert --width 512 --height 512 --output "$site.new/icon-maskable-512.png" "$out/maskable.svg"
  local files version
  files=$(cd "$site.new" && ls | sort | sed 's/.*/"&"/' | paste -sd, -)
  version=$(cd "$site.new" && cat $(ls | sort) | sha256sum | cut -c1-16)
  sed -e "s/@VERSION@/$version/" -e "s|@FILES@|[\"./\", $files]|" "$root/data/web/sw.js" >"$site.new/sw.js"
  rm -rf "$site"
  mv "$site.new" "$site"
  echo "web.sh: the site is in $site ($(du -sh "$site" | cut -f1))"
}
write_site

# The tests' own tools from npm (puppeteer-core drives Debian's chromium; pngjs reads screenshots).
run_web_tests() {
  local native=$root/build/app/hooprun
  [ -x "$native" ] || { echo "web.sh: --test compares with the native build: run tools/build.sh first" >&2; exit 1; }
  echo "web.sh: the unit tests under node"
  cmake --build "$out/game" -j "$jobs"
  # Left to the desktop: what the browser's C library and runtime do not have. Time zones come
  # from JavaScript's Date (TZ is not read), umask, account homes and locks between processes
  # mean nothing there, and C++ exceptions are off in the browser build.
  local desktop_only='DateTimeTest.LocalTimesAreStoredAsUtcTicksAndComeBackLocal|DataFolder.IsCreatedPrivate'
  desktop_only+='|DataFolder.WithoutAnAbsoluteHome|DamagedStore.ALockHeldPastTheWait'
  desktop_only+='|TraceFile.ClosesTheTraceOnEveryWayOut|HapticsInstallation.AnswersWhileInstalledAndNeverAfterAnException'
  ctest --test-dir "$out/game" --output-on-failure -j "$jobs" -E "$desktop_only"
  echo "web.sh: the headless game under node against the native one"
  python3 "$root/tests/web/headless_trace.py" "$native" "$out/game/app/hooprun-node.js"
  echo "web.sh: the page in chromium"
  mkdir -p "$out/npm"
  if ! cmp -s "$root/tests/web/package.json" "$out/npm/package.json"; then
    cp "$root/tests/web/package.json" "$out/npm/package.json"
    (cd "$out/npm" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
  fi
  HOOPRUN_SITE=$out/site HOOPRUN_BIN=$native HOOPRUN_NODE_MODULES=$out/npm/node_modules \
    node --test "$root/tests/web/browser.test.js"
}
[ $run_tests = 1 ] && run_web_tests

if [ $serve = 1 ]; then
  exec python3 "$root/tools/web_serve.py" "$out/site" "$port"
fi
