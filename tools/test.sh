#!/usr/bin/env bash
# Sets everything up on Debian 12, then builds and runs every test three times: in the normal
# build, in the same build made by clang, and in the sanitizer build (AddressSanitizer +
# UndefinedBehaviorSanitizer + LeakSanitizer); then the fuzz targets for a fixed number of inputs
# each (clang's libFuzzer); then the browser build (tools/web.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc 2>/dev/null || echo 2)
./tools/build.sh release
ctest --test-dir build --output-on-failure -j "$jobs"
# Every screen drawn at three shapes in two languages: only that each one draws is checked here.
python3 tools/screens.py --bin build/app/hooprun --out build/screens --jobs "$jobs" >/dev/null
./tools/build.sh clang
ctest --test-dir build-clang --output-on-failure -j "$jobs"
./tools/build.sh sanitize
# intercept_tls_get_addr=0: GCC 12's runtime takes a dynamic TLS block that happens to sit 16 bytes
# into a page for one with an old glibc header and reads garbage from before it; the GL driver's
# thread-local blocks meet that now and then, and the leak checker then dies at exit in a test that
# passed. Without the interceptor those blocks are still found, as heap reachable from the threads.
ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
./tools/build.sh fuzz
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
./tools/web.sh --test
