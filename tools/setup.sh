#!/usr/bin/env bash
# Installs everything Hoop Run needs to build, play and test on Debian 12.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config git python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libfontconfig-dev libgl1-mesa-dri libegl-mesa0 mesa-utils-bin
  libbullet-dev libglm-dev libimgui-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libstb-dev
  gettext
  fonts-dejavu-core fonts-comfortaa
  python3 clang libclang-rt-14-dev
  librsvg2-bin desktop-file-utils appstream
  dpkg-dev debhelper lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq >/dev/null
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
