#!/usr/bin/env bash
# The Debian package as a school installs it: made by cpack from the build tree, it holds the program,
# the password tool, the records command, a manual page for each, a valid menu entry with its icons,
# the licence, the changelog and the school's guide (the README's part for a school, whole, which
# every manual page names), nothing else; it depends on the packages of runtime-packages and on
# no build or test tool; those packages cover every library the three programs link and Qt's Japanese
# words the program loads; and lintian finds no error in it.
# Usage: check-package.sh BUILD_DIR VERSION RUNTIME_PACKAGES README
set -u

usage='usage: check-package.sh BUILD_DIR VERSION RUNTIME_PACKAGES README'
build=${1:?$usage}
version=${2:?$usage}
list=${3:?$usage}
readme=${4:?$usage}

failures=0
fail() { echo "package_deb: $*" >&2; failures=$((failures + 1)); }
stop() { echo "package_deb: $*" >&2; exit 1; }

for tool in cpack dpkg-deb dpkg-query desktop-file-validate readelf ldd od qtpaths6 lintian man; do
  command -v "$tool" >/dev/null ||
    stop "needs $tool (cmake, dpkg, desktop-file-utils, binutils, qt6-base-dev-tools, lintian, man-db)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; stop "cpack -G DEB failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || stop "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
field() { dpkg-deb --field "$deb" "$1"; }

# --- What it holds: exactly these files, owned by root.
icon_sizes=(16 24 32 48 64 128 256)
commands=(soramito soramito-password soramito-records)
expected=(usr/bin/soramito usr/bin/soramito-password usr/bin/soramito-records usr/lib/soramito/libsoramito_audio.so
          usr/share/applications/soramito.desktop usr/share/doc/soramito/copyright
          usr/share/doc/soramito/changelog.Debian.gz usr/share/doc/soramito/schools-guide.md.gz)
for c in "${commands[@]}"; do expected+=("usr/share/man/man1/$c.1.gz"); done
for n in "${icon_sizes[@]}"; do expected+=("usr/share/icons/hicolor/${n}x$n/apps/soramito.png"); done

dpkg-deb --contents "$deb" >"$work/contents" || stop "dpkg-deb --contents cannot read $deb"
held=$(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$held" = "$wanted" ] || fail "the package holds other files than the installed program's:
$(diff <(echo "$wanted") <(echo "$held") | grep '^[<>]')"
awk '$2 != "root/root" { print }' "$work/contents" | grep -q . && fail "files not owned by root:
$(awk '$2 != "root/root"' "$work/contents")"

# --- Control fields.
[ "$(field Package)" = soramito ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)', not the project's $version-1"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Description)" ] || fail "no Description"

# Depends: the runtime list, and of it no package that only builds or tests the program.
runtime=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$list" | grep . | sort -u)
depends=$(field Depends | tr ',' '\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g' | grep . | sort -u)
[ "$depends" = "$runtime" ] || fail "Depends is not the runtime list:
$(diff <(echo "$runtime") <(echo "$depends") | grep '^[<>]')"
build_only='(-dev|-dev-tools|-dbg)$|^(build-essential|cmake|ninja-build|pkg-config|g\+\+|gcc|dpkg-dev|googletest|libgtest.*|libgmock.*|libbenchmark.*|xvfb|xauth|xdotool|imagemagick|poppler-utils|desktop-file-utils|kanjidic)$'
bad=$(echo "$depends" | grep -E "$build_only")
[ -z "$bad" ] || fail "Depends names packages only a build or a test needs: $bad"

# --- The unpacked tree.
dpkg-deb -x "$deb" "$work/root" || stop "dpkg-deb -x failed"

# Every library the programs link comes from a package that Depends names. The loader's paths are
# gathered first and looked up in dpkg's database at once: each lookup reads the whole database.
owner_of=()  # "program soname path" lines
for program in bin/soramito bin/soramito-password bin/soramito-records lib/soramito/libsoramito_audio.so; do
  binary=$work/root/usr/$program
  [ -f "$binary" ] || { fail "usr/$program is missing"; continue; }
  readelf -S "$binary" | grep -q '\.debug_info' && fail "usr/bin/$program carries debugging data"
  ldd "$binary" >"$work/ldd" 2>&1 || { fail "ldd cannot read usr/bin/$program"; continue; }
  for soname in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    # Where the loader finds it: "name => path (address)", or the loader itself as "path (address)".
    path=$(awk -v s="$soname" '$1 == s && $2 == "=>" { print $3; exit }
                               substr($1, length($1) - length(s)) == "/" s { print $1; exit }' "$work/ldd")
    owner_of+=("$program $soname ${path:--}")
  done
done
# A library file is listed under its path with or without the /usr of a merged root.
lookups=()
for line in "${owner_of[@]}"; do
  path=${line##* }
  [ "$path" = - ] || lookups+=("$path" "/usr$path" "${path#/usr}")
done
# "package[:arch][, package...]: path" for each file some package holds.
[ ${#lookups[@]} -eq 0 ] || dpkg-query -S $(printf '%s\n' "${lookups[@]}" | sort -u) >"$work/owners" 2>/dev/null
touch "$work/owners"
owner() {  # the package that holds the library file $1
  local p
  for p in "$1" "/usr$1" "${1#/usr}"; do
    awk -v p="$p" 'substr($0, length($0) - length(p) - 1) == ": " p { split($0, f, ":"); print f[1]; exit }' \
      "$work/owners" | grep . && return
  done
}
for line in "${owner_of[@]}"; do
  read -r program soname path <<<"$line"
  package=$([ "$path" != - ] && owner "$path")
  if [ -z "$package" ]; then
    fail "$program links $soname, which no installed package holds"
  elif ! grep -qx "$package" <<<"$depends"; then
    fail "$program links $soname of $package, which Depends does not name"
  fi
done

# Qt's Japanese translation, which the program loads at its start for Qt's own dialogs (the print
# dialog), comes from a package that Depends names.
words=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)/qtbase_ja.qm
package=$(dpkg-query -S "$words" 2>/dev/null | sed -n '1s/:.*//p')
if [ -z "$package" ]; then
  fail "no installed package holds Qt's Japanese words $words"
elif ! grep -qx "$package" <<<"$depends"; then
  fail "Qt's Japanese words $words are of $package, which Depends does not name"
fi

# The menu entry: valid, in Education and Math, named and described in Japanese, starting the program.
entry=$work/root/usr/share/applications/soramito.desktop
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the menu entry"
  for line in 'Exec=soramito' 'Icon=soramito' 'Terminal=false' 'Categories=Education;Math;'; do
    grep -qx "$line" "$entry" || fail "the menu entry lacks '$line'"
  done
  for key in Name Comment; do
    LC_ALL=C grep -q "^$key\[ja\]=.*[^ -~]" "$entry" || fail "the menu entry has no Japanese $key[ja]"
  done
fi

# Each icon is a PNG of the size its folder names.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for n in "${icon_sizes[@]}"; do
  icon=$work/root/usr/share/icons/hicolor/${n}x$n/apps/soramito.png
  [ -f "$icon" ] || continue
  [ "$(od -An -c -j1 -N3 "$icon" | tr -d ' ')" = PNG ] || { fail "${n}x$n icon is not a PNG"; continue; }
  [ "$(png_size "$icon")" = "${n}x$n" ] || fail "${n}x$n icon is $(png_size "$icon")"
done

grep -q '^License: ' "$work/root/usr/share/doc/soramito/copyright" 2>/dev/null \
  || fail "the copyright file names no licence"

# Each command's manual page names it and reads without a warning of man's formatter.
for c in "${commands[@]}"; do
  page=$work/root/usr/share/man/man1/$c.1.gz
  [ -f "$page" ] || continue
  text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>"$work/man.err")
  [ -s "$work/man.err" ] && fail "man warns about $c.1: $(cat "$work/man.err")"
  grep -q "^NAME" <<<"$text" && grep -q "$c - " <<<"$text" || fail "the manual page of $c does not name it"
done
# The school's guide holds the README's part for a school whole, from "For schools" to the part for the
# project's developers, the year's end among it; each manual page names where it is.
guide=$work/root/usr/share/doc/soramito/schools-guide.md.gz
guide_path=/usr/share/doc/soramito/schools-guide.md.gz
if [ -f "$guide" ]; then
  part=$(awk '/^## For schools$/ { on = 1 } /^## Benchmarks$/ { on = 0 } on' "$readme")
  [ -n "$part" ] || fail "the README has no part \"For schools\""
  zcat "$guide" >"$work/guide" 2>/dev/null || fail "the school's guide is no gzip file"
  carried=$(awk '/^## For schools$/ { on = 1 } on' "$work/guide")
  if [ "$part" != "$carried" ]; then
    diff <(echo "$part") <(echo "$carried") >"$work/guide.diff"
    fail "the school's guide is not the README's part for a school:
$(head -20 "$work/guide.diff")"
  fi
  for heading in '## For schools' "**The year's end: moving the classes up.**" '## The records password'; do
    grep -qF "$heading" "$work/guide" || fail "the school's guide lacks \"$heading\""
  done
fi
for c in "${commands[@]}"; do
  page=$work/root/usr/share/man/man1/$c.1.gz
  [ -f "$page" ] || continue
  zcat "$page" | sed 's/\\-/-/g' | grep -qF "$guide_path" || fail "the manual page of $c does not say where the school's guide is"
done

# The changelog is one of this version.
zcat "$work/root/usr/share/doc/soramito/changelog.Debian.gz" 2>/dev/null | head -1 \
  | grep -q "^soramito ($version-1) " || fail "the changelog's first entry is not of $version-1"

# Debian's conventions, as lintian checks them: no error (its warnings are shown, not failed).
lintian --no-tag-display-limit "$deb" >"$work/lintian" 2>&1
grep -q '^E: ' "$work/lintian" && fail "lintian finds errors:
$(grep '^E: ' "$work/lintian")"
grep -q '^W: ' "$work/lintian" && echo "package_deb: lintian warns:" && grep '^W: ' "$work/lintian"

[ "$failures" -eq 0 ] || exit 1
echo "package_deb: $(basename "$deb"), $(stat -c %s "$deb") bytes; depends on: $(field Depends)"
