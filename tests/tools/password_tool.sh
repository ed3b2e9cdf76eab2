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

# Something else than a file at the password file's name (a link, also one leading nowhere, planted by
# a pupil's account before the keys are set; a folder; a pipe): the tool says what is there, writes
# nothing, and the link's target keeps what it held.
echo teachers > "$work/teachers.txt"
check_not_a_file() {  # how to make it, words the message must hold
  eval "$1"
  out=$(printf 'k7\n' | "$tool" 'c:\QX' 2>&1); status=$?
  [ "$status" -eq 1 ] || fail "$1: ends with $status, not 1"
  case $out in *'c:\QX\password.txt is '"$2"*"nothing changed"*) ;; *) fail "$1: \"$out\" does not say \"$2\"" ;; esac
  case $out in *account*) fail "$1: blames another account: \"$out\"" ;; esac
  rm -rf "$work/c/QX/password.txt"
}
check_not_a_file 'ln -s "$work/teachers.txt" "$work/c/QX/password.txt"' "a link"
check_not_a_file 'ln -s "$work/missing.txt" "$work/c/QX/password.txt"' "a link"
check_not_a_file 'mkdir "$work/c/QX/password.txt"' "a folder"
check_not_a_file 'mkfifo "$work/c/QX/password.txt"' "not a plain file"
[ "$(cat "$work/teachers.txt")" = teachers ] || fail "a link's target was written"
[ ! -e "$work/missing.txt" ] || fail "a dangling link's target was made"

# A password file this account cannot replace: the tool says it cannot write and what to do. (The
# superuser writes into read-only folders.)
if [ "$(id -u)" -ne 0 ]; then
  chmod a-w "$work/c/QX"
  out=$(printf 'k7\n' | "$tool" 'c:\QX' 2>&1); status=$?
  chmod u+w "$work/c/QX"
  [ "$status" -eq 1 ] || fail "an unwritable password file ends with $status, not 1"
  case $out in *"cannot write"*"account"*) ;; *) fail "an unwritable password file: \"$out\"" ;; esac
fi

out=$(printf 'k7\n' | "$tool" 'c:\QX' 2>&1) || fail "good keys refused: $out"
[ -s "$work/c/QX/password.txt" ] || fail "good keys wrote no password"
exit $failed
