#!/usr/bin/env bash
# The real window measured against a bare Qt window, on a virtual X display: start-up (exec until
# the login has been drawn), memory at the login, CPU while a drill waits for an answer, the time
# from a key to the changed screen, and the canvas's full text screen.
#
#   bench/window_bench.sh [-r ROUNDS] [-s WxH] BUILD_DIR [PROGRAM]
#
# BUILD_DIR holds the benchmark programs (BUILD_DIR/bench); PROGRAM defaults to BUILD_DIR/soramito,
# so an older build of the program can be measured with today's yardstick. Use a Release build on a
# quiet machine. Each start-up round runs the two programs in turn on one display of its own (bare
# first in odd rounds, the program first in even ones); the ratio is the median of the rounds'
# ratios. The program runs with a home of its own, prepared by a first run.
# Needs: xvfb (xvfb-run), and the probe, which needs the xcb, xcb-damage and xcb-xtest development
# files at build time (libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev).
set -u

rounds=8 size=1280x1024
while getopts "r:s:" opt; do
  case $opt in
    r) rounds=$OPTARG ;;
    s) size=$OPTARG ;;
    *) echo "usage: window_bench.sh [-r ROUNDS] [-s WxH] BUILD_DIR [PROGRAM]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:?usage: window_bench.sh [-r ROUNDS] [-s WxH] BUILD_DIR [PROGRAM]}
program=$(realpath "${2:-$build/soramito}")
build=$(realpath "$build")
probe=$build/bench/window_probe bare=$build/bench/soramito_bare_window text=$build/bench/soramito_bench
for f in "$program" "$probe" "$bare"; do
  [ -x "$f" ] || { echo "window_bench: $f is missing (build the bench targets)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "window_bench: needs xvfb-run (xvfb)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export BENCH_WORK=$work BENCH_PROGRAM=$program BENCH_PROBE=$probe BENCH_BARE=$bare
export XDG_RUNTIME_DIR=$work/run SORAMITO_DRIVES=

# Runs a shell script on a virtual display of its own, with the probe's helpers defined. A run whose
# display went away under it (another job on the machine ending X servers) is tried again.
on_display() {
  local script=$1 out=$2 try
  for try in 1 2 3; do
    QT_QPA_PLATFORM=xcb xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 ${size}x24" bash -c '
      set -u
      w=$BENCH_WORK
      bare() { "$BENCH_PROBE" "$@" -- "$BENCH_BARE"; }
      prog() { HOME="$PROG_HOME" "$BENCH_PROBE" "$@" -- "$BENCH_PROGRAM"; }
      # A new server does work of its own for its first client; neither program is to pay for it.
      bare --quiet 200 > /dev/null || exit 1
      '"$script" > "$out" 2> "$out.err" && return 0
    grep -q "cannot open the X display\|lost the X display" "$out.err" || break
    echo "window_bench: the display went away; trying again" >&2
  done
  cat "$out.err" >&2
  return 1
}

# A prepared home: the first run, accepting the suggested folder.
mkdir -p "$work/home"
PROG_HOME=$work/home on_display 'prog --keys Return' "$work/first.txt" \
  || { echo "window_bench: the first run failed" >&2; exit 1; }
[ -s "$work/home/QX/menu.ini" ] || { echo "window_bench: the first run wrote no menu.ini" >&2; exit 1; }
export PROG_HOME=$work/home

# Start-up rounds, the two programs in turn on one display.
for r in $(seq 1 "$rounds"); do
  if [ $((r % 2)) -eq 1 ]; then
    on_display 'bare > "$w/bare.'"$r"'" && prog' "$work/prog.$r"
  else
    on_display 'prog > "$w/prog.'"$r"'" && bare' "$work/bare.$r"
  fi || { echo "window_bench: round $r failed" >&2; exit 1; }
done

# A drill waiting for an answer: grade and class as they are, the sixth unit of the contents
# (addition, within ten), pupil 1, exercise 1. Then a digit and its erasure, again and again.
cp -r "$work/home" "$work/drill-home"
on_display 'bare --idle 10 --latency "5 BackSpace" 20' "$work/bare.keys" || exit 1
PROG_HOME=$work/drill-home on_display 'prog --keys Return --keys "Down Down Down Down Down Return" \
  --keys "1 Return" --keys "1 Return" --idle 10 --latency "5 BackSpace" 20' "$work/prog.keys" || exit 1

# Figures: the median over the rounds; the ratio is the median of the rounds' own ratios.
field() { sed -n "s/^$1=//p" "$2"; }
median() { sort -g | awk '{v[NR]=$1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
column() { for r in $(seq 1 "$rounds"); do field "$1" "$work/$2.$r"; done | median; }
ratio() {
  for r in $(seq 1 "$rounds"); do
    echo "$(field "$1" "$work/prog.$r") $(field "$1" "$work/bare.$r")"
  done | awk '$2 > 0 {print $1 / $2}' | median
}
mb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }

echo "window benchmark: $rounds rounds on a ${size} virtual screen; program: $program"
printf '%-40s %14s %14s %8s\n' "" "bare Qt window" "program" "ratio"
printf '%-40s %14s %14s %8s\n' "exec -> login drawn (ms, median)" \
  "$(column startup_ms bare)" "$(column startup_ms prog)" "x$(printf %.2f "$(ratio startup_ms)")"
printf '%-40s %14s %14s %8s\n' "resident memory at the login (MB)" \
  "$(mb "$(column rss_kb bare)")" "$(mb "$(column rss_kb prog)")" "x$(printf %.2f "$(ratio rss_kb)")"
printf '%-40s %14s %14s %8s\n' "  of it anonymous (MB)" \
  "$(mb "$(column anon_kb bare)")" "$(mb "$(column anon_kb prog)")" "x$(printf %.2f "$(ratio anon_kb)")"
printf '%-40s %14s %14s\n' "waiting for a key: CPU (% of a core)" \
  "$(field cpu_percent "$work/bare.keys")" "$(field cpu_percent "$work/prog.keys")"
printf '%-40s %14s %14s\n' "  wake-ups per second" \
  "$(field wakeups_per_s "$work/bare.keys")" "$(field wakeups_per_s "$work/prog.keys")"
printf '%-40s %14s %14s\n' "key -> screen changed (ms, median)" \
  "$(field latency_median_ms "$work/bare.keys")" "$(field latency_median_ms "$work/prog.keys")"
printf '%-40s %14s %14s\n' "  slowest of 40 keys (ms)" \
  "$(field latency_max_ms "$work/bare.keys")" "$(field latency_max_ms "$work/prog.keys")"

if [ -x "$text" ]; then
  t=$("$text" --benchmark_filter='BM_FullTextScreen$' --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true 2>/dev/null | awk '/_median/ {print $2, $3}')
  printf '%-40s %14s %14s\n' "full 40x14 text screen (canvas, median)" "-" "${t:--}"
fi
