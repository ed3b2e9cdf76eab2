#!/usr/bin/env bash
# The first run in the real window: on a fresh home the program asks for the drill folder, writes
# ~/QX/menu.ini with the sounds beside it when the default is accepted, and goes on to the login.
# Usage: first_run.sh PROGRAM
set -u

program=${1:?usage: first_run.sh PROGRAM}
[ -x "$program" ] || { echo "first_run: $program is not a program" >&2; exit 1; }
for tool in xvfb-run xdotool import identify; do
  command -v "$tool" >/dev/null || { echo "first_run: needs $tool (xvfb xdotool imagemagick)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export RUN_PROGRAM=$program RUN_HOME=$work/home RUN_SHOT=$work/shot.png XDG_RUNTIME_DIR=$work/run
mkdir -p "$RUN_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# -noreset: the X server resets whenever its last client leaves, and a client that comes during the reset
# is turned away; the polls of xdotool come and go before the program connects, which then could not
# open its window now and then on a busy machine.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  fail() { echo "first_run: $*" >&2; kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit 1; }
  env -u SORAMITO_DRIVES HOME="$RUN_HOME" "$RUN_PROGRAM" & pid=$!

  # What the main window shows, as a fingerprint of its pixels ("" while it cannot be taken).
  screen() { import -window "$main" "$RUN_SHOT" 2>/dev/null && identify -format "%#" "$RUN_SHOT"; }

  # The question comes in a dialog of its own beside the main window.
  dialog="" main=""
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before it asked for the drill folder"
    for w in $(xdotool search --pid "$pid" --onlyvisible 2>/dev/null); do
      if [ "$(xdotool getwindowname "$w")" = "ソラミト" ]; then main=$w; else dialog=$w; fi
    done
    [ -n "$dialog" ] && [ -n "$main" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no first-run dialog appeared within 30 seconds"
  [ -n "$main" ] || fail "no main window named ソラミト beside the dialog"
  [ ! -e "$RUN_HOME/QX/menu.ini" ] || fail "menu.ini was written before the question was answered"

  # The answer goes to the dialog once it has the keyboard.
  xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
  for _ in $(seq 1 100); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] && break; sleep 0.05; done
  asked=$(screen)
  xdotool key Return

  settings="$RUN_HOME/QX/menu.ini"
  for _ in $(seq 1 200); do [ -s "$settings" ] && break; sleep 0.1; done
  [ -s "$settings" ] || fail "no ~/QX/menu.ini after the default was accepted"
  lines=$(tr -cd "\n" < "$settings" | wc -c)
  [ "$lines" -eq 24 ] || fail "menu.ini has $lines lines, not 24"
  grep -q $'"'"'\r$'"'"' "$settings" || fail "menu.ini lines do not end in CR LF"
  for sound in pi.wav pinpon.wav bu.wav; do
    [ -s "$RUN_HOME/QX/box/$sound" ] || fail "the sound $sound is not in ~/QX/box"
  done

  # The program goes on: the main window draws its next screen over what it showed at the question.
  for _ in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended after the first run instead of going on to the login"
    now=$(screen)
    [ -n "$now" ] && [ "$now" != "$asked" ] && break
    sleep 0.1
  done
  [ -n "$now" ] && [ "$now" != "$asked" ] || fail "the main window drew nothing new within 20 seconds of the answer"
  kill -0 "$pid" 2>/dev/null || fail "the program ended after the first run instead of going on to the login"
  kill "$pid"; wait "$pid" 2>/dev/null
  echo "first_run: menu.ini of $lines lines and the sounds written; the program went on"
'
