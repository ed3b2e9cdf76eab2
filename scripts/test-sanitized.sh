#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitized/ and runs the suite there: a fault in memory use or undefined behaviour ends its
# test with a report. The package test is left to scripts/test.sh, which makes the real package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
cmake -S . -B build-sanitized -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSORAMITO_SANITIZE=ON \
  -DSORAMITO_TESTS=ON -DSORAMITO_BENCH=OFF >/dev/null
cmake --build build-sanitized
export QT_QPA_PLATFORM=offscreen
# Qt and the font libraries keep caches until exit on purpose; leaks are not what this run looks for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-sanitized
# The long programs run in more shards there and every test's time limit is longer (tests/CMakeLists.txt).
ctest --output-on-failure -j "$(nproc)" -E '^package_deb$'
