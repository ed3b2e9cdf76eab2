#!/usr/bin/env bash
# The administrator's password tool as it is run from a shell: its usage on --help, the keys it
# refuses with the rule they break, and a password that the program then reads.
# Usage: password_tool.sh TOOL
set -u

tool=${1:?usage: password_tool.sh TOOL}
[ -x "$tool" ] || { echo "password_tool: $tool is not a program" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/c/QX"
export SORAMITO_DRIVES="c=$work/c"
failed=0
fail() { echo "password_tool: $*" >&2; failed=1; }

for option in --help -h; do
  out=$("$tool" "$option" 2>&1); status=$?
  [ "$status" -eq 0 ] || fail "$option ends with $status"
  case $out in *usage:*) ;; *) fail "$option gives no usage: $out" ;; esac
done
out=$("$tool" --frobnicate 2>&1); status=$?
[ "$status" -eq 2 ] || fail "an unknown option ends with $status, not 2"
case $out in *usage:*) ;; *) fail "an unknown option gives no usage: $out" ;; esac

# Each refused pair names the rule it breaks, and nothing is written.
check_refused() {  # keys, words the message must hold
  out=$(printf '%s\n' "$1" | "$tool" 'c:\QX' 2>&1); status=$?
  [ "$status" -eq 1 ] || fail "keys \"$1\" end with $status, not 1"
  case $out in *"$2"*) ;; *) fail "keys \"$1\": \"$out\" does not say \"$2\"" ;; esac
  [ ! -e "$work/c/QX/password.txt" ] || fail "keys \"$1\" wrote a password"
}
check_refused " a" "blank"
check_refused "a " "blank"
check_refused "0a" "\"0\""
check_refused "abc" "two keys"
check_refused $'\t''a' "printable"

# A password file this account cannot replace (here a folder in its place, which no account can): the
# tool says it cannot write and what to do.
mkdir "$work/c/QX/password.txt"
out=$(printf 'k7\n' | "$tool" 'c:\QX' 2>&1); status=$?
[ "$status" -eq 1 ] || fail "an unwritable password file ends with $status, not 1"
case $out in *"cannot write"*"account"*) ;; *) fail "an unwritable password file: \"$out\"" ;; esac
rmdir "$work/c/QX/password.txt"

out=$(printf 'k7\n' | "$tool" 'c:\QX' 2>&1) || fail "good keys refused: $out"
[ -s "$work/c/QX/password.txt" ] || fail "good keys wrote no password"
exit $failed
