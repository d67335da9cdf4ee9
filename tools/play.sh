#!/usr/bin/env bash
# Sets everything up on Debian 12, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
./tools/build.sh release
exec ./build/app/hooprun "$@"
