#!/usr/bin/env bash
# A school's terminal server: N sessions of the program (40 unless told) at once on one machine, each
# on a virtual X display of its own with a home of its own, all with one records folder, measured
# against one session alone and against bare Qt windows started the same way:
#   - exec until the login has been drawn (median and slowest), N at once and one alone;
#   - Pss and USS a session at the login (from /proc/PID/smaps_rollup);
#   - CPU and wake-ups (context switches of every thread) of all sessions together while they sit
#     idle at the login (a minute unless told), as counts: CPU seconds, switches;
#   - a key typed into every session at one moment, and the time until each screen stood.
#
#   bench/sessions_bench.sh [-n SESSIONS] [-i IDLE_SECONDS] [-k KEYS] [-s WxH] BUILD_DIR [PROGRAM]
#
# BUILD_DIR holds the benchmark programs (BUILD_DIR/bench); PROGRAM defaults to BUILD_DIR/soramito,
# so an older build can be measured with today's yardstick. KEYS (default "1": the grade at the
# login) are the key names of window_probe. The sessions' CPU and switches are counted, not timed,
# so the idle figures hold on a busy machine; the start-up and key times do not: read those on a
# quiet one. Needs Xvfb and the probe, which needs the xcb, xcb-damage and xcb-xtest development
# files at build time (libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev).
set -u

sessions=40 idle=60 keys=1 size=1280x1024
while getopts "n:i:k:s:" opt; do
  case $opt in
    n) sessions=$OPTARG ;;
    i) idle=$OPTARG ;;
    k) keys=$OPTARG ;;
    s) size=$OPTARG ;;
    *) echo "usage: sessions_bench.sh [-n SESSIONS] [-i IDLE_SECONDS] [-k KEYS] [-s WxH] BUILD_DIR [PROGRAM]" >&2
       exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:?usage: sessions_bench.sh [-n SESSIONS] [-i IDLE_SECONDS] [-k KEYS] [-s WxH] BUILD_DIR [PROGRAM]}
program=$(realpath "${2:-$build/soramito}")
build=$(realpath "$build")
probe=$build/bench/window_probe bare=$build/bench/soramito_bare_window
for f in "$program" "$probe" "$bare"; do
  [ -x "$f" ] || { echo "sessions_bench: $f is missing (build the bench targets)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "sessions_bench: needs Xvfb (xvfb)" >&2; exit 1; }

work=$(mktemp -d)
servers=()
probes=()
cleanup() {
  for pid in "${probes[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
# The records folder of the room: drive d: of every session.
mkdir -p "$work/share/QX"
export SORAMITO_DRIVES="d=$work/share"

# --- Displays: one X server a session, and one for the runs alone. -noreset: a server that resets
# when its last client leaves turns away one that comes meanwhile.
displays=()
first=$((600 + RANDOM % 300))
for ((n = first; ${#displays[@]} < sessions + 1 && n < first + 400; n++)); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 "${size}x24" -noreset -nolisten tcp >/dev/null 2>&1 &
  servers+=($!)
  displays+=("$n")
done
[ ${#displays[@]} -eq $((sessions + 1)) ] || { echo "sessions_bench: not enough free displays" >&2; exit 1; }
for n in "${displays[@]}"; do
  for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  [ -e "/tmp/.X11-unix/X$n" ] || { echo "sessions_bench: the X server :$n did not start" >&2; exit 1; }
done

# On display $1: the probe with the arguments that follow ("--" and the program end them). Started
# in the background, the probe is the background job itself, so that a signal reaches it.
probe_on() {
  local display=$1
  shift
  DISPLAY=":$display" exec "$probe" --timeout 120000 "$@"
}

# A new server does work of its own for its first client; no program is to pay for it.
warming=()
for n in "${displays[@]}"; do
  probe_on "$n" --quiet 200 -- "$bare" >/dev/null 2>&1 &
  warming+=($!)
done
wait "${warming[@]}"

# --- A prepared home: the first run accepts the suggested folder; then its records folder is the
# room's, d:\QX, with the sounds there as a school's folder has them.
alone=${displays[$sessions]}
mkdir -p "$work/home"
(HOME=$work/home probe_on "$alone" --keys Return -- "$program") >"$work/first.txt" 2>&1 \
  || { echo "sessions_bench: the first run failed" >&2; cat "$work/first.txt" >&2; exit 1; }
[ -s "$work/home/QX/menu.ini" ] || { echo "sessions_bench: the first run wrote no menu.ini" >&2; exit 1; }
LC_ALL=C sed -i 's/c:\\qx/d:\\QX/Ig' "$work/home/QX/menu.ini"
cp -r "$work/home/QX/box" "$work/share/QX/box"
for ((i = 0; i < sessions; i++)); do cp -r "$work/home" "$work/home.$i"; done

field() { sed -n "s/^$1=//p" "$2" | tail -1; }
# Median and largest of the numbers on standard input.
stats() { sort -g | awk '{v[NR]=$1} END {if (NR == 0) print "- -"; else printf "%s %s\n", (NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2), v[NR]}'; }
sum() { awk '{s += $1} END {printf "%.3f\n", s}'; }

# Waits until every file named holds the field, or its probe has ended without it.
wait_for_field() {
  local name=$1 prefix=$2 deadline=$((SECONDS + 300)) i missing
  while :; do
    missing=0
    for ((i = 0; i < sessions; i++)); do
      grep -q "^$name=" "$prefix.$i" 2>/dev/null && continue
      kill -0 "${probes[$i]}" 2>/dev/null && missing=1
    done
    [ $missing -eq 0 ] && return 0
    [ $SECONDS -lt $deadline ] || { echo "sessions_bench: no $name after 300 s" >&2; return 1; }
    sleep 0.2
  done
}

# N probes at once, one a display; `what` is bare or prog. The idle time and the keys start in all
# of them at one moment (SIGUSR1 to every probe).
run_room() {
  local what=$1 i
  shift
  probes=()
  for ((i = 0; i < sessions; i++)); do
    if [ "$what" = bare ]; then
      probe_on "${displays[$i]}" --hold --idle "$idle" "$@" -- "$bare" >"$work/$what.$i" 2>"$work/$what.err.$i" &
    else
      HOME=$work/home.$i probe_on "${displays[$i]}" --hold --idle "$idle" "$@" -- "$program" \
        >"$work/$what.$i" 2>"$work/$what.err.$i" &
    fi
    probes+=($!)
  done
  wait_for_field startup_ms "$work/$what" || return 1
  kill -USR1 "${probes[@]}" 2>/dev/null
  wait_for_field uss_kb "$work/$what" || return 1
  kill -USR1 "${probes[@]}" 2>/dev/null
  for pid in "${probes[@]}"; do wait "$pid"; done
  probes=()
  for ((i = 0; i < sessions; i++)); do
    grep -q "^uss_kb=" "$work/$what.$i" || { echo "sessions_bench: $what $i failed:" >&2; cat "$work/$what.err.$i" >&2; return 1; }
  done
}

# --- One alone, then N at once.
(probe_on "$alone" -- "$bare") >"$work/bare.alone" 2>&1 || { cat "$work/bare.alone" >&2; exit 1; }
(HOME=$work/home probe_on "$alone" -- "$program") >"$work/prog.alone" 2>&1 || { cat "$work/prog.alone" >&2; exit 1; }
run_room bare || exit 1
run_room prog --then-keys "$keys" || exit 1

column() { for ((i = 0; i < sessions; i++)); do field "$1" "$work/$2.$i"; done; }
read -r bare_p50 bare_max < <(column startup_ms bare | stats)
read -r prog_p50 prog_max < <(column startup_ms prog | stats)
bare_alone=$(field startup_ms "$work/bare.alone") prog_alone=$(field startup_ms "$work/prog.alone")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "x%.1f", a / b; else print "-"}'; }
mb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }
mean() { awk '{s += $1} END {if (NR) printf "%.0f\n", s / NR; else print 0}'; }
# CPU seconds and switches of all N together over the idle time, and as shares of it.
idle_s=$(column idle_s prog | stats | cut -d' ' -f1)
cpu_s() { column idle_cpu_ms "$1" | awk '{s += $1} END {printf "%.3f", s / 1000}'; }
switches() { column idle_switches "$1" | sum | cut -d. -f1; }
percent() { awk -v c="$1" -v t="$idle_s" 'BEGIN {printf "%.2f", c / t * 100}'; }
per_second() { awk -v n="$1" -v t="$idle_s" -v k="${2:-1}" 'BEGIN {printf "%.2f", n / t / k}'; }
read -r keys_p50 keys_max < <(column then_keys_ms prog | stats)

echo "sessions benchmark: $sessions sessions, each on a virtual ${size} display, one records folder; program: $program"
printf '%-52s %16s %16s\n' "" "bare Qt window" "program"
printf '%-52s %16s %16s\n' "exec -> login drawn, one alone (ms)" "$bare_alone" "$prog_alone"
printf '%-52s %16s %16s\n' "exec -> login drawn, $sessions at once: median (ms)" "$bare_p50" "$prog_p50"
printf '%-52s %16s %16s\n' "                                slowest (ms)" "$bare_max" "$prog_max"
printf '%-52s %16s %16s\n' "  median of $sessions at once / one alone" "$(ratio "$bare_p50" "$bare_alone")" \
  "$(ratio "$prog_p50" "$prog_alone")"
printf '%-52s %16s %16s\n' "Pss a session at the login (MB, mean)" "$(mb "$(column pss_kb bare | mean)")" \
  "$(mb "$(column pss_kb prog | mean)")"
printf '%-52s %16s %16s\n' "USS a session at the login (MB, mean)" "$(mb "$(column uss_kb bare | mean)")" \
  "$(mb "$(column uss_kb prog | mean)")"
printf '%-52s %16s %16s\n' "idle ${idle_s} s, all $sessions together: CPU seconds" "$(cpu_s bare)" "$(cpu_s prog)"
printf '%-52s %16s %16s\n' "                    % of one core" "$(percent "$(cpu_s bare)")" \
  "$(percent "$(cpu_s prog)")"
printf '%-52s %16s %16s\n' "                    context switches" "$(switches bare)" "$(switches prog)"
printf '%-52s %16s %16s\n' "                    wake-ups a second, a session" \
  "$(per_second "$(switches bare)" "$sessions")" "$(per_second "$(switches prog)" "$sessions")"
printf '%-52s %16s %16s\n' "keys \"$keys\" into all $sessions at once -> screen stood: median (ms)" "-" "$keys_p50"
printf '%-52s %16s %16s\n' "                                slowest (ms)" "-" "$keys_max"
