#!/usr/bin/env bash
# The administrator's password tool as it is run from a shell: its usage on --help, the keys it
# refuses with the rule they break, a records folder it cannot use, and a password that the program
# then reads. Every line it says is in the program's Japanese.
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
# What the tool said holds no English: no word of three letters or more but the names of the tool,
# of its variable and of the files it names.
said() {  # what it said, what it was asked
  words=$(printf '%s' "${1//$work/}" | sed -E 's@soramito-password|SORAMITO_DRIVES|password\.txt|menu\.ini|/mnt/qx-share/QX@@g')
  if printf '%s' "$words" | grep -qE '[A-Za-z]{3,}'; then fail "$2: says English: \"$1\""; fi
}

for option in --help -h; do
  out=$("$tool" "$option" 2>&1); status=$?
  [ "$status" -eq 0 ] || fail "$option ends with $status"
  case $out in *使い方:*SORAMITO_DRIVES*) ;; *) fail "$option gives no usage: $out" ;; esac
  said "$out" "$option"
done
out=$("$tool" --frobnicate 2>&1); status=$?
[ "$status" -eq 2 ] || fail "an unknown option ends with $status, not 2"
case $out in *"--frobnicate と いう オプションは ありません"*使い方:*) ;; *) fail "an unknown option gives no usage: $out" ;; esac
out=$("$tool" 2>&1); status=$?
[ "$status" -eq 2 ] || fail "no folder ends with $status, not 2"
case $out in 使い方:*) ;; *) fail "no folder gives no usage: $out" ;; esac

# A records folder the tool cannot use: a drive letter that SORAMITO_DRIVES does not map (named so that
# the administrator knows where to map it), a folder that is not there, a file in its place.
check_no_folder() {  # folder, words the message must hold
  out=$(printf 'k7\n' | "$tool" "$1" 2>&1); status=$?
  [ "$status" -eq 1 ] || fail "folder $1 ends with $status, not 1"
  case $out in *"$2"*"何も 変えていません"*) ;; *) fail "folder $1: \"$out\" does not say \"$2\"" ;; esac
  said "$out" "folder $1"
}
check_no_folder 'd:\QX' 'd:\QX が 読めません: ドライブ d: が 決まっていません(SORAMITO_DRIVES で 決めます)'
check_no_folder 'c:\QY' 'c:\QY は ありません'
touch "$work/c/QF"
check_no_folder 'c:\QF' 'c:\QF は ファイルです。記録フォルダでは ありません'

# Each refused pair names the rule it breaks, and nothing is written.
check_refused() {  # keys, words the message must hold
  out=$(printf '%s\n' "$1" | "$tool" 'c:\QX' 2>&1); status=$?
  [ "$status" -eq 1 ] || fail "keys \"$1\" end with $status, not 1"
  case $out in *"$2"*"何も 変えていません"*) ;; *) fail "keys \"$1\": \"$out\" does not say \"$2\"" ;; esac
  said "$out" "keys \"$1\""
  [ ! -e "$work/c/QX/password.txt" ] || fail "keys \"$1\" wrote a password"
}
check_refused " a" "空白は キーに できません"
check_refused "a " "空白は キーに できません"
check_refused "0a" "\"0\" は パスワードの 画面で 中止の キー"
check_refused "abc" "ちょうど 2つの キー"
check_refused $'\t''a' "印字できる 文字"

# Something else than a file at the password file's name (a link, also one leading nowhere, planted by
# a pupil's account before the keys are set; a folder; a pipe): the tool says what is there, writes
# nothing, and the link's target keeps what it held.
echo teachers > "$work/teachers.txt"
check_not_a_file() {  # how to make it, words the message must hold
  eval "$1"
  out=$(printf 'k7\n' | "$tool" 'c:\QX' 2>&1); status=$?
  [ "$status" -eq 1 ] || fail "$1: ends with $status, not 1"
  case $out in *'c:\QX\password.txt は '"$2"*"何も 変えていません"*) ;; *) fail "$1: \"$out\" does not say \"$2\"" ;; esac
  case $out in *アカウント*) fail "$1: blames another account: \"$out\"" ;; esac
  said "$out" "$1"
  rm -rf "$work/c/QX/password.txt"
}
check_not_a_file 'ln -s "$work/teachers.txt" "$work/c/QX/password.txt"' "リンクです"
check_not_a_file 'ln -s "$work/missing.txt" "$work/c/QX/password.txt"' "リンクです"
check_not_a_file 'mkdir "$work/c/QX/password.txt"' "フォルダです"
check_not_a_file 'mkfifo "$work/c/QX/password.txt"' "パイプか装置です"
[ "$(cat "$work/teachers.txt")" = teachers ] || fail "a link's target was written"
[ ! -e "$work/missing.txt" ] || fail "a dangling link's target was made"

# A password file this account cannot replace: the tool says it cannot write and what to do. (The
# superuser writes into read-only folders.)
if [ "$(id -u)" -ne 0 ]; then
  chmod a-w "$work/c/QX"
  out=$(printf 'k7\n' | "$tool" 'c:\QX' 2>&1); status=$?
  chmod u+w "$work/c/QX"
  [ "$status" -eq 1 ] || fail "an unwritable password file ends with $status, not 1"
  case $out in *"書けません"*"アカウントで 実行してください"*) ;; *) fail "an unwritable password file: \"$out\"" ;; esac
  said "$out" "an unwritable password file"
fi

out=$(printf 'k7\n' | "$tool" 'c:\QX' 2>&1) || fail "good keys refused: $out"
case $out in *'c:\QX の 記録の パスワードを 決めました'*) ;; *) fail "good keys: \"$out\"" ;; esac
said "$out" "good keys"
[ -s "$work/c/QX/password.txt" ] || fail "good keys wrote no password"

# The folder as a path of this machine, as soramito-records takes it: a folder that is not there or a
# file is said with the path as typed; the records folder itself gets its password.
check_no_folder "$work/c/QY" "$work/c/QY は ありません"
check_no_folder "$work/c/QF" "$work/c/QF は ファイルです。記録フォルダでは ありません"
rm "$work/c/QX/password.txt"
out=$(printf 'k7\n' | "$tool" "$work/c/QX/" 2>&1) || fail "a path of this machine refused: $out"
case $out in *"$work/c/QX/ の 記録の パスワードを 決めました"*) ;; *) fail "a path of this machine: \"$out\"" ;; esac
said "$out" "a path of this machine"
[ -s "$work/c/QX/password.txt" ] || fail "a path of this machine wrote no password"
rm "$work/c/QX/password.txt"

# Something else at the password file's name of a folder given as a path of this machine: the tool
# names it under the path as typed, never by a drive letter that the administrator did not type. So it
# does where the thing comes there while the keys are typed (the tool then reads its standard input,
# its first look done): it is met as the file is written.
check_not_a_file_here() {  # how to make it, words the message must hold, "while typed" or ""
  if [ -n "$3" ]; then
    rm -f "$work/keys"; mkfifo "$work/keys"
    "$tool" "$work/c/QX" < "$work/keys" > "$work/said" 2>&1 & pid=$!
    exec 9> "$work/keys"
    read_at=""
    for _ in $(seq 1 1000); do
      case $(cat "/proc/$pid/syscall" 2>/dev/null) in "0 0x0 "*) read_at=yes; break ;; esac
      sleep 0.01
    done
    [ -n "$read_at" ] || fail "$1 $3: the tool never came to read the keys"
    eval "$1"
    printf 'k7\n' >&9; exec 9>&-
    wait "$pid"; status=$?
    out=$(cat "$work/said")
  else
    eval "$1"
    out=$(printf 'k7\n' | "$tool" "$work/c/QX" 2>&1); status=$?
  fi
  [ "$status" -eq 1 ] || fail "$1 $3: ends with $status, not 1"
  case $out in *"$work/c/QX/password.txt は $2"*"何も 変えていません"*) ;; *) fail "$1 $3: \"$out\" does not say \"$2\"" ;; esac
  case $out in *[a-zA-Z]:\\*) fail "$1 $3: names a drive letter: \"$out\"" ;; esac
  said "$out" "$1 $3"
  rm -rf "$work/c/QX/password.txt"
}
for when in "" "while typed"; do
  check_not_a_file_here 'mkdir "$work/c/QX/password.txt"' "フォルダです" "$when"
  check_not_a_file_here 'ln -s "$work/teachers.txt" "$work/c/QX/password.txt"' "リンクです" "$when"
  check_not_a_file_here 'mkfifo "$work/c/QX/password.txt"' "パイプか装置です" "$when"
done
[ "$(cat "$work/teachers.txt")" = teachers ] || fail "a link's target was written"

# The records folder of a room as the README's step 4 makes it (the teacher's, the room group's to
# write, setgid and sticky), the teacher and a pupil accounts of their own with Debian's umask: the
# password the teacher's tool writes is the teacher's alone. The pupil's account can neither write
# it nor replace it, with the tool or otherwise, and the teacher's keys stand.
if [ "$(id -u)" -eq 0 ] && command -v setpriv > /dev/null; then
  room=42400 teacher=42410 pupil=42401
  as() { local who=$1; shift; setpriv --reuid="$who" --regid="$who" --groups="$room" -- sh -c 'umask 022; exec "$@"' sh "$@"; }
  chmod o+x "$work" "$work/c"
  mkdir "$work/c/QS"
  chown "$teacher:$room" "$work/c/QS"; chmod 3775 "$work/c/QS"
  chmod o+rx "$tool" 2> /dev/null
  out=$(printf 'k7\n' | as "$teacher" "$tool" "$work/c/QS" 2>&1) || fail "the teacher's keys refused: $out"
  mode=$(stat -c %a "$work/c/QS/password.txt" 2> /dev/null)
  [ "$mode" = 644 ] || fail "the teacher's password file is $mode, not 644"
  before=$(cat "$work/c/QS/password.txt")
  as "$pupil" sh -c 'printf "x\n" > "$1"' sh "$work/c/QS/password.txt" 2> /dev/null && fail "a pupil's account wrote the password file"
  out=$(printf 'p8\n' | as "$pupil" "$tool" "$work/c/QS" 2>&1); status=$?
  [ "$status" -eq 1 ] || fail "a pupil's account's tool ends with $status, not 1: $out"
  said "$out" "a pupil's account's tool"
  [ "$(cat "$work/c/QS/password.txt")" = "$before" ] || fail "a pupil's account replaced the teacher's password"
fi
exit $failed
