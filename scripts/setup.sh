#!/usr/bin/env bash
# Installs what ソラミト needs on Debian 12 (only what is missing, with apt; sudo when not root) and
# configures build/. Building is left to the command that called it.
#   setup.sh           the packages the program needs to run and to build
#   setup.sh --tests   those and what the test suite needs; build/ then holds the tests and benchmarks
set -euo pipefail
cd "$(dirname "$0")/.."

# To build: the compiler and tools, the development files of the libraries the program links.
build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev libsndfile1-dev libpng-dev
  libanthy-dev anthy-common
)
# To run: the one list that the Debian package depends on as well.
mapfile -t runtime_packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' packaging/runtime-packages | grep .)
# To test: GoogleTest, Google Benchmark, the real-window tests (Xvfb, xdotool, ImageMagick), the
# printout test (poppler's pdftotext), the package test (desktop-file-validate, lintian, man), the reference
# the kanji question banks are checked against (kanjidic) and the records folder on a real SMB server
# (Samba's smbd, started by the test itself on a port of its own with its own configuration, so a
# service the package may start does not matter; the FUSE client smbnetfs that mounts its share).
test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick poppler-utils desktop-file-utils
  lintian man-db                         # the package test: Debian's conventions, the manual pages
  kanjidic                               # the kanji banks' test
  libxcb-damage0-dev libxcb-xtest0-dev   # the window benchmark's probe
  samba smbnetfs                         # the SMB share's test (tests/smb)
)

tests=false
case "${1:-}" in
  --tests) tests=true ;;
  "") ;;
  *) echo "usage: setup.sh [--tests]" >&2; exit 2 ;;
esac
packages=("${build_packages[@]}" "${runtime_packages[@]}")
$tests && packages+=("${test_packages[@]}")

# One query for the whole list; a package apt has never seen is simply not in its answer.
declare -A installed=()
while read -r status name; do
  [ "$status" = ii ] && installed[$name]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# A new build/ is made for what was asked; an existing one keeps the options it was given, unless
# the tests are asked for.
options=()
[ -f build/CMakeCache.txt ] || options+=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
                                        -DSORAMITO_TESTS=OFF -DSORAMITO_BENCH=OFF)
$tests && options+=(-DSORAMITO_TESTS=ON -DSORAMITO_BENCH=ON)
cmake -S . -B build "${options[@]}" >/dev/null

# The start command skips all of the above while this stamp is newer than both package lists.
touch build/.setup-stamp
