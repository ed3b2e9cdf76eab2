#!/usr/bin/env bash
# Without a display it can use, the program says that its window cannot be opened and ends with status 1,
# not with Qt's advice to reinstall and an abort: no display given, a display no server answers, and one
# whose server refuses it. Usage: no_display.sh PROGRAM
set -u

program=${1:?usage: no_display.sh PROGRAM}
[ -x "$program" ] || { echo "no_display: $program is not a program" >&2; exit 1; }
for tool in Xvfb xauth mcookie timeout; do
  command -v "$tool" >/dev/null || { echo "no_display: needs $tool (xvfb xauth util-linux coreutils)" >&2; exit 1; }
done

work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/home" && mkdir -m 700 "$work/run"

# Starts Xvfb on a display number it picks itself (no race with other servers); sets $server and $display.
start_server() {
  rm -f "$work/ready"
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp "$@" 3>"$work/ready" >"$work/xvfb.log" 2>&1 &
  server=$!
  for _ in $(seq 1 200); do [ -s "$work/ready" ] && break; sleep 0.05; done
  [ -s "$work/ready" ] || { echo "no_display: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
  display=:$(head -n1 "$work/ready")
}
stop_server() { kill "$server"; wait "$server" 2>/dev/null; server=""; }

failures=0
# check CASE [DISPLAY]: runs the program as the case says and looks at its status and its words.
check() {
  local case=$1 status
  if [ $# -gt 1 ]; then
    env DISPLAY="$2" XAUTHORITY="$work/none" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
      timeout -s KILL 30 "$program" </dev/null >/dev/null 2>"$work/err"
  else
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
      timeout -s KILL 30 "$program" </dev/null >/dev/null 2>"$work/err"
  fi
  status=$?
  local wrong=""
  [ "$status" -eq 1 ] || wrong="it ended with status $status, not 1"
  grep -q "^soramito: ウィンドウを 開けません: 画面に つながりません (DISPLAY=${2:-})" "$work/err" \
    || wrong="${wrong:+$wrong; }it did not say that its window cannot be opened"
  ! grep -qi "reinstall" "$work/err" || wrong="${wrong:+$wrong; }it advised reinstalling"
  if [ -n "$wrong" ]; then
    echo "no_display: $case: $wrong; it wrote:" >&2
    sed 's/^/    /' "$work/err" >&2
    failures=$((failures + 1))
  fi
}

check "no display given"

start_server
gone=$display
stop_server
check "a display no server answers" "$gone"

# A server that only lets in the holders of its cookie, which the program has not.
xauth -f "$work/server-auth" add :0 . "$(mcookie)" 2>/dev/null
start_server -auth "$work/server-auth"
check "a display whose server refuses it" "$display"
stop_server

[ "$failures" -eq 0 ] || exit 1
echo "no_display: in all three cases the program said its window cannot be opened and ended with status 1"
