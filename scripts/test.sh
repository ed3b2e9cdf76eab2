#!/usr/bin/env bash
# Sets up ソラミト with its test tools, builds everything and runs the whole test suite through CTest,
# the Debian package's check included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
cmake --build build
export QT_QPA_PLATFORM=offscreen
cd build
# One program more than the cores: the share's programs spend much of their time waiting on the
# server and on a turn's stale time, and the cores go on with another program meanwhile.
ctest --output-on-failure -j "$(( $(nproc) + 1 ))" --timeout 300
