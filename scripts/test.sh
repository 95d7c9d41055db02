#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: an optimised build with warnings
# as errors (an optimiser finds warnings a plain build never shows), and an address +
# undefined-behaviour sanitizer build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
# One test more than there are cores keeps every core busy while a test starts or writes files.
jobs="$(($(nproc) + 1))"
export CTEST_OUTPUT_ON_FAILURE=1

echo "== normal build"
# -O2 as the player's build has it, without debug information, which would take two fifths more
# time to compile and ten times the disk; the sanitizer build's traces carry file and line.
"$root/scripts/build.sh" build-test -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCAROM_WERROR=ON
ctest --test-dir "$root/build-test" --parallel "$jobs"

echo "== sanitizer build"
"$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE= -DCAROM_WERROR=ON -DCAROM_SANITIZE=ON -DCAROM_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --parallel "$jobs"
echo "all tests passed in both builds"
