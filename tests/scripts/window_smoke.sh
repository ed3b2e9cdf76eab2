#!/usr/bin/env bash
# The real window on a virtual X display: the program starts, shows one window captioned ソラミト
# and draws something in it. Usage: window_smoke.sh PROGRAM
set -u

program=${1:?usage: window_smoke.sh PROGRAM}
[ -x "$program" ] || { echo "window_smoke: $program is not a program" >&2; exit 1; }
for tool in xvfb-run xdotool import identify; do
  command -v "$tool" >/dev/null || { echo "window_smoke: needs $tool (xvfb xdotool imagemagick)" >&2; exit 1; }
done

# A home of its own, so the program never sees or changes the files of whoever runs the test.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SMOKE_PROGRAM=$program SMOKE_SHOT=$work/shot.png SMOKE_HOME=$work/home
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$SMOKE_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# Everything that needs the display runs inside it; the inner script's exit code is the verdict.
# The real window: whatever platform the test run chose for the unit tests, this one needs X.
# -noreset: the X server resets whenever its last client leaves, and a client that comes during the reset
# is turned away; the polls of xdotool come and go before the program connects, which then could not
# open its window now and then on a busy machine.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  fail() { echo "window_smoke: $*" >&2; kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit 1; }
  env -u SORAMITO_DRIVES HOME="$SMOKE_HOME" "$SMOKE_PROGRAM" & pid=$!

  # The program may open a dialog beside its window; the main window is the one named ソラミト.
  win="" names=""
  for _ in $(seq 1 120); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed a window"
    names=""
    for w in $(xdotool search --pid "$pid" --onlyvisible 2>/dev/null); do
      name=$(xdotool getwindowname "$w")
      names="$names \"$name\""
      [ "$name" = "ソラミト" ] && win=$w
    done
    [ -n "$win" ] && break
    sleep 0.25
  done
  [ -n "$names" ] || fail "no window appeared within 30 seconds"
  [ -n "$win" ] || fail "no window is named ソラミト; the windows are named:$names"

  # The first paint lands a moment after the window is shown: look until something is drawn.
  colours=0 shot=""
  for _ in $(seq 1 100); do
    if import -window "$win" "$SMOKE_SHOT" 2>/dev/null; then
      shot=yes
      colours=$(identify -format %k "$SMOKE_SHOT")
      [ "${colours:-0}" -gt 1 ] && break
    fi
    sleep 0.1
  done
  [ -n "$shot" ] || fail "no screenshot of the window could be taken"
  [ "${colours:-0}" -gt 1 ] || fail "the window shows a single colour after 10 seconds: nothing was drawn"
  geometry=$(identify -format %wx%h "$SMOKE_SHOT")

  kill -0 "$pid" 2>/dev/null || fail "the program ended while its window was shown"
  kill "$pid"; wait "$pid" 2>/dev/null
  echo "window_smoke: window ソラミト of $geometry with $colours colours"
'
