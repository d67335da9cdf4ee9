#!/usr/bin/env bash
# Sets everything up on Debian 12, builds the game (and none of the tests or benchmarks) and
# starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
./tools/build.sh release hooprun
exec ./build/app/hooprun "$@"
