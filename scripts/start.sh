#!/usr/bin/env bash
# Starts ソラミト, building it first when a source changed. The first run installs the packages the
# program needs to run and to build (scripts/setup.sh) and configures build/; later runs skip that
# while the package lists are older than setup's stamp, and only bring the program up to date.
set -euo pipefail
cd "$(dirname "$0")/.."

stamp=build/.setup-stamp
if [ -f build/CMakeCache.txt ] && [ "$stamp" -nt scripts/setup.sh ] \
   && [ "$stamp" -nt packaging/runtime-packages ]; then
  if cmake --build build --target soramito; then
    exec build/soramito
  fi
  # A package removed since, or a broken build/: look at both again before giving up.
  echo "start: the build failed; checking the packages and the configuration again" >&2
fi
bash scripts/setup.sh
cmake --build build --target soramito
exec build/soramito
