#!/usr/bin/env bash
# Sets up ソラミト with its test tools, builds everything and runs the whole test suite through CTest,
# the Debian package's check included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
cmake --build build
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 300
