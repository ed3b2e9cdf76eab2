#!/usr/bin/env bash
# Sets up ソラミト (packages, build) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/soramito
