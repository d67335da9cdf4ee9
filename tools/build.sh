#!/usr/bin/env bash
# Configures and builds one configuration, all of it or the named targets only:
#   tools/build.sh [release|sanitize|clang|fuzz] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
config=${1:-release}
shift $(($# > 0 ? 1 : 0))
case "$config" in
  release)  dir=build;      flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build-asan; flags=(-DCMAKE_BUILD_TYPE=Debug -DHOOPRUN_SANITIZE=ON -DHOOPRUN_BENCH=OFF) ;;
  # The same tests built by a second compiler, for what one of them lets through.
  clang)    dir=build-clang; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOOPRUN_BENCH=OFF
                               -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  fuzz)     dir=build-fuzz; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOOPRUN_FUZZ=ON -DHOOPRUN_BENCH=OFF
                               -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "build.sh: unknown configuration '$config' (release, sanitize, clang or fuzz)" >&2; exit 2 ;;
esac
# Our own builds keep the warnings at zero: here they stop the build.
cmake -S . -B "$dir" -G Ninja -DHOOPRUN_WERROR=ON "${flags[@]}" >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$dir" "${targets[@]}"
