#!/usr/bin/env bash
# A build of the game alone: with BUILD_TESTING=OFF it configures even where GoogleTest, Google
# Benchmark and Python are not to be found, and has the game and none of the tests or benchmarks.
#   ConfigureWithoutTestsTest.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$src" -B "$work" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "the configuration needs a test library"; }
targets=$(ninja -C "$work" -t targets all)
grep -q "^hooprun: " <<<"$targets" || fail "no hooprun target"
if grep -E "^[A-Za-z_]*(_tests|_bench): " <<<"$targets"; then fail "test or benchmark targets were made"; fi
[ -z "$(ctest --test-dir "$work" -N | grep 'Test *#')" ] || fail "tests were registered"
echo "configured without the test libraries"
