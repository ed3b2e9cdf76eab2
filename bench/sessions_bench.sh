#!/usr/bin/env bash
# A school's terminal server: N sessions of the program (40 unless told) at once on one machine, each
# on a virtual X display of its own with a home of its own, all with one records folder, measured
# against one session alone and against bare Qt windows started the same way:
#   - exec until the login has been drawn (median and slowest), N at once and one alone, in ROUNDS
#     rounds (5 unless told) that take turns: the bare windows first in one round, the program first
#     in the next; in each, both kinds alone and then both kinds N at once, each time in the order
#     A B B A, so that what other work on the machine does meanwhile falls on both alike (one alone
#     counts as the least of its two starts: what other work adds is no part of a start; N at once as
#     the median of its two rooms' sessions); every round gives its ratios (N at once to one alone for
#     each kind, the program to the bare windows N at once and alone), and their least, median and
#     largest over the rounds are printed, with the same ratios of all rounds taken together, so that
#     one run says whether N sessions start within 1.2 times of N bare windows and how far that holds;
#     beside them the CPU time a start takes until its login stood (the median of all starts of a kind,
#     alone and N at once), which other work on the machine hardly changes: where N sessions share the
#     machine's processors, N of the program take about as much longer than N bare windows as a start
#     of it takes more CPU;
#   - then once: Pss and USS a session at the login (from /proc/PID/smaps_rollup), CPU and wake-ups
#     (context switches of every thread) of all sessions together while they sit idle at the login (a
#     minute unless told; -i 0 leaves this part out), as counts: CPU seconds, switches; and a key typed
#     into every session at one moment, and the time until each screen stood.
#
#   bench/sessions_bench.sh [-n SESSIONS] [-r ROUNDS] [-i IDLE_SECONDS] [-k KEYS] [-s WxH] BUILD_DIR [PROGRAM]
#
# BUILD_DIR holds the benchmark programs (BUILD_DIR/bench); PROGRAM defaults to BUILD_DIR/soramito,
# so an older build can be measured with today's yardstick. KEYS (default "1": the grade at the
# login) are the key names of window_probe. The sessions' CPU and switches are counted, not timed,
# so the idle figures hold on a busy machine; the start-up and key times do not, but the ratios of
# the two kinds, measured by turns, hold better than either time: read how far the rounds spread
# beside them. Needs Xvfb and the probe, which needs the xcb, xcb-damage and xcb-xtest development
# files at build time (libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev).
set -u

sessions=40 idle=60 keys=1 size=1280x1024 rounds=5
usage="usage: sessions_bench.sh [-n SESSIONS] [-r ROUNDS] [-i IDLE_SECONDS] [-k KEYS] [-s WxH] BUILD_DIR [PROGRAM]"
while getopts "n:r:i:k:s:" opt; do
  case $opt in
    n) sessions=$OPTARG ;;
    r) rounds=$OPTARG ;;
    i) idle=$OPTARG ;;
    k) keys=$OPTARG ;;
    s) size=$OPTARG ;;
    *) echo "$usage" >&2
       exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "$rounds" -ge 1 ] 2>/dev/null || { echo "$usage" >&2; exit 2; }
build=${1:?$usage}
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

# The probe on display $2 of kind $1 (bare or prog, with home $3 for the program), the probe's
# arguments after them; the background job itself, its output in $4.
probe_kind() {
  local what=$1 display=$2 home=$3 out=$4
  shift 4
  if [ "$what" = bare ]; then
    probe_on "$display" "$@" -- "$bare" >"$out" 2>"$out.err" &
  else
    HOME=$home probe_on "$display" "$@" -- "$program" >"$out" 2>"$out.err" &
  fi
}

# One of kind $1 alone on the spare display: its start-up (ms) on standard output; its CPU time (ms)
# added to the file $work/cpu.$1.
start_alone() {
  local what=$1 out=$work/$1.alone
  probe_kind "$what" "$alone" "$work/home" "$out"
  wait $! || { echo "sessions_bench: $what alone failed:" >&2; cat "$out" "$out.err" >&2; return 1; }
  field startup_cpu_ms "$out" >>"$work/cpu.$what"
  field startup_ms "$out"
}

# N of kind $1 at once, one a display, each ended once its login stood: every session's start-up (ms)
# on standard output, one a line.
start_room() {
  local what=$1 i pids=()
  for ((i = 0; i < sessions; i++)); do
    probe_kind "$what" "${displays[$i]}" "$work/home.$i" "$work/$what.start.$i"
    pids+=($!)
  done
  for ((i = 0; i < sessions; i++)); do
    wait "${pids[$i]}" || { echo "sessions_bench: $what $i failed:" >&2; cat "$work/$what.start.$i.err" >&2; return 1; }
  done
  for ((i = 0; i < sessions; i++)); do field startup_cpu_ms "$work/$what.start.$i"; done >>"$work/cpu.$what"
  for ((i = 0; i < sessions; i++)); do field startup_ms "$work/$what.start.$i"; done
}

least() { sort -g | head -1; }

# N probes at once, one a display; `what` is bare or prog. The idle time and the keys start in all
# of them at one moment (SIGUSR1 to every probe).
run_room() {
  local what=$1 i
  shift
  probes=()
  for ((i = 0; i < sessions; i++)); do
    probe_kind "$what" "${displays[$i]}" "$work/home.$i" "$work/$what.$i" --hold --idle "$idle" "$@"
    probes+=($!)
  done
  wait_for_field startup_ms "$work/$what" || return 1
  kill -USR1 "${probes[@]}" 2>/dev/null
  wait_for_field uss_kb "$work/$what" || return 1
  kill -USR1 "${probes[@]}" 2>/dev/null
  for pid in "${probes[@]}"; do wait "$pid"; done
  probes=()
  for ((i = 0; i < sessions; i++)); do
    grep -q "^uss_kb=" "$work/$what.$i" || { echo "sessions_bench: $what $i failed:" >&2; cat "$work/$what.$i.err" >&2; return 1; }
  done
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
# Least, median and largest of the numbers on standard input, as "x1.00 x1.10 x1.30".
spread() {
  sort -g | awk '{v[NR]=$1} END {if (NR == 0) {print "- - -"; exit} m = NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2
    printf "x%.2f x%.2f x%.2f\n", v[1], m, v[NR]}'
}

echo "sessions benchmark: $sessions sessions, each on a virtual ${size} display, one records folder; program: $program"
echo "exec -> login drawn (ms), by turns (A B B A):"
printf '%-9s %11s %11s %17s %17s %9s %9s %9s %9s %15s\n' "round" "bare alone" "prog alone" "bare $sessions: p50 max" \
  "prog $sessions: p50 max" "bare N/1" "prog N/1" "prog/bare" "alone p/b" "CPU b p p/b"
: >"$work/ratios"
for what in bare prog; do : >"$work/all.alone.$what"; : >"$work/all.room.$what"; : >"$work/all.cpu.$what"; done
# Prints a round's (or all rounds') figures from the samples in files of suffix $1, adds its ratios
# to $2 when given.
figures() {
  local label=$1 suffix=$2 into=${3:-}
  local bare_alone prog_alone bare_room prog_room
  bare_alone=$(least <"$work/alone.bare$suffix") prog_alone=$(least <"$work/alone.prog$suffix")
  read -r -a bare_room < <(stats <"$work/room.bare$suffix")
  read -r -a prog_room < <(stats <"$work/room.prog$suffix")
  local bare_n prog_n rooms alones
  bare_n=$(ratio "${bare_room[0]}" "$bare_alone")
  prog_n=$(ratio "${prog_room[0]}" "$prog_alone")
  rooms=$(ratio "${prog_room[0]}" "${bare_room[0]}")
  alones=$(ratio "$prog_alone" "$bare_alone")
  local bare_cpu prog_cpu cpus
  bare_cpu=$(stats <"$work/cpu.bare$suffix" | cut -d' ' -f1) prog_cpu=$(stats <"$work/cpu.prog$suffix" | cut -d' ' -f1)
  cpus=$(ratio "$prog_cpu" "$bare_cpu")
  [ -n "$into" ] && echo "$bare_n $prog_n $rooms $alones $cpus" >>"$into"
  printf '%-9s %11s %11s %8s %8s %8s %8s %9s %9s %9s %9s %5s %4s %5s\n' "$label" "$bare_alone" "$prog_alone" \
    "${bare_room[0]}" "${bare_room[1]}" "${prog_room[0]}" "${prog_room[1]}" "x$bare_n" "x$prog_n" "x$rooms" "x$alones" \
    "$bare_cpu" "$prog_cpu" "x$cpus"
}
for ((round = 1; round <= rounds; round++)); do
  if ((round % 2)); then turns="bare prog prog bare"; else turns="prog bare bare prog"; fi
  for what in bare prog; do : >"$work/alone.$what"; : >"$work/room.$what"; : >"$work/cpu.$what"; done
  for what in $turns; do start_alone "$what" >>"$work/alone.$what" || exit 1; done
  for what in $turns; do start_room "$what" >>"$work/room.$what" || exit 1; done
  for what in bare prog; do
    cat "$work/alone.$what" >>"$work/all.alone.$what"
    cat "$work/room.$what" >>"$work/all.room.$what"
    cat "$work/cpu.$what" >>"$work/all.cpu.$what"
  done
  figures "$round (${turns%% *})" "" "$work/ratios"
done
for what in bare prog; do
  cp "$work/all.alone.$what" "$work/alone.$what.all"
  cp "$work/all.room.$what" "$work/room.$what.all"
  cp "$work/all.cpu.$what" "$work/cpu.$what.all"
done
figures "all" ".all"
echo "ratios over the $rounds rounds: least median largest (all rounds together)"
col() { cut -d' ' -f"$1" "$work/ratios" | spread; }
together=$(figures "all" ".all" | awk '{print $(NF-6), $(NF-5), $(NF-4), $(NF-3), $NF}')
read -r -a all_ratios <<<"$together"
printf '  %-58s %s (%s)\n' "bare windows, median of $sessions at once / one alone" "$(col 1)" "${all_ratios[0]}"
printf '  %-58s %s (%s)\n' "program, median of $sessions at once / one alone" "$(col 2)" "${all_ratios[1]}"
printf '  %-58s %s (%s)\n' "program / bare windows, median of $sessions at once" "$(col 3)" "${all_ratios[2]}"
printf '  %-58s %s (%s)\n' "program / bare window, one alone" "$(col 4)" "${all_ratios[3]}"
printf '  %-58s %s (%s)\n' "program / bare window, CPU a start (median of its starts)" "$(col 5)" "${all_ratios[4]}"
goal=$(awk -v r="${all_ratios[2]#x}" 'BEGIN {print r <= 1.2 ? "yes" : "no"}')
echo "  $sessions sessions start within 1.2 times of $sessions bare windows (all rounds together): $goal (${all_ratios[2]})"

[ "$idle" = 0 ] && exit 0
run_room bare || exit 1
run_room prog --then-keys "$keys" || exit 1

column() { for ((i = 0; i < sessions; i++)); do field "$1" "$work/$2.$i"; done; }
mb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }
mean() { awk '{s += $1} END {if (NR) printf "%.0f\n", s / NR; else print 0}'; }
# CPU seconds and switches of all N together over the idle time, and as shares of it.
idle_s=$(column idle_s prog | stats | cut -d' ' -f1)
cpu_s() { column idle_cpu_ms "$1" | awk '{s += $1} END {printf "%.3f", s / 1000}'; }
switches() { column idle_switches "$1" | sum | cut -d. -f1; }
percent() { awk -v c="$1" -v t="$idle_s" 'BEGIN {printf "%.2f", c / t * 100}'; }
per_second() { awk -v n="$1" -v t="$idle_s" -v k="${2:-1}" 'BEGIN {printf "%.2f", n / t / k}'; }
read -r keys_p50 keys_max < <(column then_keys_ms prog | stats)

echo "at the login, $sessions at once:"
printf '%-52s %16s %16s\n' "" "bare Qt window" "program"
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
