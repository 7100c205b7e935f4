#!/usr/bin/env bash
# Times the three programs on generated pools of a month at 1/10, 1/2 and
# full capacity, against the limit of merely copying the same bytes.
#
#   bench/run.sh [--runs N] [--scales "1/10 1/2 1"] [--seed N] [--callgrind]
#                [--no-build] [--work DIR] [--scenarios "main_T ... web"]
#
# What it does, from a fresh checkout:
#   1. builds Release into build-bench (tests off);
#   2. writes the pools with bench/generate_pool.py into the work folder
#      (default build-bench/bench-work);
#   3. runs every scenario once and checks that it did what it should (no
#      batch error, every reported name asked, the files written);
#   4. times every scenario over repeated runs, each from a fresh copy of the
#      pool (the copy is not timed), with hyperfine, or a plain loop where
#      hyperfine cannot be had; in the same call it times the limit: one
#      process (copy_limit.cc) that, as cat does, reads the scenario's input
#      bytes into files of its outputs' names and sizes;
#   5. measures peak memory with /usr/bin/time -v, and with --callgrind the
#      instruction counts under valgrind;
#   6. prints the times, the ratio to the limit, the growth from 1/10 to 1/2
#      to full size, and the targets.
#
# Scenarios: main_T  ZRKMain transaction run on the last batch
#            main_F  ZRKMain final run with the published report
#            prep    ZRKPrep on the report of 333 games (666 names)
#            util_1  ZRKUtil option 1 through all eight sort keys
#            util_5  ZRKUtil option 5, duplicate check of ID-1
#            util_6  ZRKUtil option 6, consolidating the batches
#            web     ZRKWeb over 120 periods of Masters ending with the pool's
#                    size and the 119 ledgers of rated games between them
#                    (bench/generate_history.py), writing Web/
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BENCH=$ROOT/bench
BUILD=$ROOT/build-bench
WORK=$BUILD/bench-work
RUNS=10
SCALES="1/10 1/2 1"
SEED=1
CALLGRIND=0
BUILD_FIRST=1
SCENARIOS="main_T main_F prep util_1 util_5 util_6 web"

while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --scales) SCALES=$2; shift 2 ;;
    --seed) SEED=$2; shift 2 ;;
    --callgrind) CALLGRIND=1; shift ;;
    --no-build) BUILD_FIRST=0; shift ;;
    --work) WORK=$2; shift 2 ;;
    --scenarios) SCENARIOS=$2; shift 2 ;;
    -h|--help) sed -n '2,31p' "$0"; exit 0 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

say() { printf '%s\n' "$*"; }

# ------------------------------------------------------------------ tools --
APT_UPDATED=0
install_package() {  # package: installs a Debian package when we may
  command -v apt-get >/dev/null 2>&1 && [ "$(id -u)" = 0 ] || return 1
  if [ $APT_UPDATED = 0 ]; then
    apt-get update -qq >/dev/null 2>&1 || return 1
    APT_UPDATED=1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$1" >/dev/null 2>&1
}
command -v hyperfine >/dev/null 2>&1 || install_package hyperfine || true
[ -x /usr/bin/time ] || install_package time || true
HAVE_HYPERFINE=0; command -v hyperfine >/dev/null 2>&1 && HAVE_HYPERFINE=1
[ "${BENCH_TIMER:-}" = loop ] && HAVE_HYPERFINE=0  # the plain loop, for checking it
HAVE_TIME=0; [ -x /usr/bin/time ] && HAVE_TIME=1
PIN=""
if command -v taskset >/dev/null 2>&1; then
  # One core for every timed run: the programs are single-threaded, and the
  # preparation target is stated for one core.
  CORE=$(( $(nproc) > 2 ? 2 : 0 ))
  PIN="taskset -c $CORE"
fi
if [ $CALLGRIND = 1 ] && ! command -v valgrind >/dev/null 2>&1; then
  say "valgrind is not on this machine: no instruction counts"
  CALLGRIND=0
fi

# ------------------------------------------------------------------ build --
if [ $BUILD_FIRST = 1 ]; then
  say "Building Release in $BUILD ..."
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DZRK_TESTS=OFF \
    >"$BUILD.log" 2>&1 || { cat "$BUILD.log"; exit 1; }
  cmake --build "$BUILD" -j"$(nproc)" >>"$BUILD.log" 2>&1 \
    || { tail -40 "$BUILD.log"; exit 1; }
fi
COPY_LIMIT=$BUILD/copy_limit
g++ -O2 -std=c++17 -o "$COPY_LIMIT" "$BENCH/copy_limit.cc"
for p in ZRKMain ZRKPrep ZRKUtil ZRKWeb; do
  [ -x "$BUILD/$p" ] || { say "missing $BUILD/$p"; exit 1; }
done

# ------------------------------------------------------------------ pools --
rm -rf "$WORK"
mkdir -p "$WORK"
RESULTS=$WORK/results.tsv
: >"$RESULTS"

scale_dir() { printf 's%s' "${1//\//-}"; }
pool_value() {  # pool.txt key
  sed -n "s/^$2 = //p" "$1/pool.txt"
}

# Files a scenario reads, relative to its working folder.
scenario_inputs() {  # scenario pool
  local p last
  p=$(pool_value "$2" period); p=$(printf '%04d' "$p")
  case "$1" in
    main_T|util_6) echo ZRKCtrl.txt ZRKM$p.txt ZRKG$p.txt
                   ls "$2/main" | grep -E '^[A-Z]{3}[0-9]{2}\.txt$' | sort ;;
    main_F) echo ZRKCtrl.txt ZRKM$p.txt ZRKG$p.txt
            ls "$2/main" | grep -E '^[A-Z]{3}[0-9]{2}\.txt$' | sort
            (cd "$2/main" && ls Hdrs/*) ;;
    util_1|util_5) echo ZRKCtrl.txt ZRKM$p.txt ;;
    prep) (cd "$2/prep" && ls) ;;
    web) (cd "$2/web" && ls ZRKM*.txt ZRKR*.txt ZRKG*.txt) ;;
  esac
}

scenario_folder() { case "$1" in prep|web) echo "$1" ;; *) echo main ;; esac; }
scenario_program() {
  case "$1" in
    main_*) echo ZRKMain ;; prep) echo ZRKPrep ;; web) echo ZRKWeb ;; *) echo ZRKUtil ;;
  esac
}

# Checks what one run did; prints nothing when all is well.
check_run() {  # scenario pool run_dir console status
  local s=$1 pool=$2 dir=$3 console=$4 status=$5 p
  p=$(printf '%04d' "$(pool_value "$pool" period)")
  [ "$status" = 0 ] || say "   ! $s ended with status $status"
  if grep -q -e " Error" -e "Terminating" -e "errors noted" "$console"; then
    say "   ! $s reported trouble:"; grep -e " Error" -e "Terminating" \
      -e "errors noted" "$console" | head -5 | sed 's/^/       /'
  fi
  case "$s" in
    main_T) [ -f "$dir/Rpt$(pool_value "$pool" last_batch).txt" ] \
              || say "   ! no proof report" ;;
    main_F) [ -f "$dir/RptRate.txt" ] || say "   ! no RptRate.txt"
            [ -f "$dir/ZRKM$(printf '%04d' $((10#$p + 1))).txt" ] \
              || say "   ! no new Master" ;;
    prep) local asked want
          asked=$(grep -c "Select 0-" "$console" || true)
          want=$(pool_value "$pool" prep_names)
          [ "$asked" = "$want" ] || say "   ! prep asked $asked of $want names"
          [ -f "$dir/$(pool_value "$pool" prep_batch).txt" ] \
            || say "   ! no batch file written" ;;
    util_6) ls "$dir" | grep -qi '01\.bak$' || say "   ! no batch backups" ;;
    web) [ "$(ls "$dir/Web/members" 2>/dev/null | wc -l)" = "$(pool_value "$pool" web_pages)" ] \
           || say "   ! not one page per member of any Master in Web/members"
         [ "$(($(wc -l <"$dir/Web/games.csv") - 1))" = "$(pool_value "$pool" web_games)" ] \
           || say "   ! not one row per ledger line in Web/games.csv"
         if grep -q "Warning" "$console"; then
           say "   ! $s warned:"
           grep -A2 "Warning" "$console" | head -6 | sed 's/^/       /'
         fi ;;
  esac
}

# Writes the limit command of a scenario: copy_limit reading the scenario's
# input files into files of its outputs' names and sizes (see copy_limit.cc).
write_limit() {  # scenario pool outputs_file limit_command_file
  local s=$1 pool=$2 outs=$3 in_bytes=0 out_bytes=0 f size name inputs
  inputs=$(scenario_inputs "$s" "$pool" | tr '\n' ' ')
  for f in $inputs; do
    in_bytes=$((in_bytes + $(stat -c %s "$pool/$(scenario_folder "$s")/$f")))
  done
  # The outputs are read from their list: ZRKWeb's are more than one
  # command line holds.
  printf "'%s' %s -- --list '%s'\n" "$COPY_LIMIT" "$inputs" "$outs" >"$4"
  awk -v a="$in_bytes" '{ s += $1 } END { print a, s + 0 }' "$outs"
}

# Times the program and the limit; prints "min median limit_min limit_median"
# in seconds.
time_scenario() {  # pool_dir run_dir program_command limit_command_file json
  local pool=$1 run=$2 cmd=$3 limit=$4 json=$5
  local prepare="rm -rf '$run' && cp -r '$pool' '$run'"
  if [ $HAVE_HYPERFINE = 1 ]; then
    $PIN hyperfine --style none -i --runs "$RUNS" --warmup 2 \
      --prepare "$prepare" --export-json "$json" \
      "cd '$run' && $cmd" "cd '$run' && $(cat "$limit")" >/dev/null \
      2>"$json.log" || { cat "$json.log" >&2; return 1; }
  else
    $PIN python3 "$BENCH/bench_report.py" loop --runs "$RUNS" --warmup 2 \
      --prepare "$prepare" --json "$json" \
      "cd '$run' && $cmd" "cd '$run' && $(cat "$limit")"
  fi
  python3 "$BENCH/bench_report.py" stats "$json"
}

peak_memory_kb() {  # pool_dir run_dir program answers
  [ $HAVE_TIME = 1 ] || { echo "-"; return; }
  rm -rf "$2" && cp -r "$1" "$2"
  (cd "$2" && /usr/bin/time -v -o "$2.time" "$3" <"$4" >/dev/null 2>&1) || true
  sed -n 's/.*Maximum resident set size (kbytes): *//p' "$2.time"
}

instructions() {  # pool_dir run_dir program answers out
  rm -rf "$2" && cp -r "$1" "$2"
  (cd "$2" && valgrind --tool=callgrind --callgrind-out-file="$5" "$3" \
     <"$4" >/dev/null 2>&1) || true
  sed -n 's/^summary: *//p; s/^totals: *//p' "$5" | head -1
}

for scale in $SCALES; do
  sd=$(scale_dir "$scale")
  pool=$WORK/$sd
  python3 "$BENCH/generate_pool.py" --out "$pool" --scale "$scale" --seed "$SEED"
  if [[ " $SCENARIOS " == *" web "* ]]; then
    python3 "$BENCH/generate_history.py" --out "$pool/web" --scale "$scale" --seed "$SEED"
    : >"$pool/answers/web.txt"
    printf 'web_members = %s\nweb_pages = %s\nweb_master_bytes = %s\nweb_games = %s\n' \
      "$(sed -n 's/^members = //p' "$pool/web/pool.txt")" \
      "$(sed -n 's/^pages = //p' "$pool/web/pool.txt")" \
      "$(sed -n 's/^master_bytes = //p' "$pool/web/pool.txt")" \
      "$(cat "$pool"/web/ZRKR*.txt | wc -l)" >>"$pool/pool.txt"
  fi
  say ""
  say "Pool $scale: $(pool_value "$pool" members) members, $(pool_value "$pool" gip)" \
      "games in progress, $(pool_value "$pool" rated) rated games in" \
      "$(pool_value "$pool" batches) batches; ZRKPrep: $(pool_value "$pool" prep_members)" \
      "members, $(pool_value "$pool" prep_names) names"
  for s in $SCENARIOS; do
    answers=$pool/answers/$s.txt
    [ -f "$answers" ] || continue
    folder=$pool/$(scenario_folder "$s")
    program=$BUILD/$(scenario_program "$s")
    run=$WORK/run/$sd-$s
    mkdir -p "$WORK/run"

    # One run to check it and to learn its outputs.
    rm -rf "$run" && cp -r "$folder" "$run"
    python3 "$BENCH/bench_report.py" snapshot "$run" >"$run.before"
    status=0
    (cd "$run" && "$program" <"$answers" >"$run.console" 2>&1) || status=$?
    check_run "$s" "$pool" "$run" "$run.console" "$status"
    python3 "$BENCH/bench_report.py" outputs "$run.before" "$run" >"$run.outputs"
    read -r in_bytes out_bytes < <(write_limit "$s" "$pool" "$run.outputs" "$run.limit")

    read -r tmin tmed lmin lmed < <(time_scenario "$folder" "$run" \
      "'$program' < '$answers' > /dev/null 2>&1" "$run.limit" "$run.json")
    peak=$(peak_memory_kb "$folder" "$run" "$program" "$answers")
    ir="-"
    if [ $CALLGRIND = 1 ]; then
      ir=$(instructions "$folder" "$run" "$program" "$answers" "$run.callgrind")
    fi
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$scale" "$s" "$tmin" \
      "$tmed" "$lmin" "$lmed" "${peak:--}" "$ir" "$in_bytes" "$out_bytes" \
      >>"$RESULTS"
    say "  $s: median $(python3 -c "print('%.1f ms' % ($tmed * 1000))")," \
        "limit $(python3 -c "print('%.1f ms' % ($lmed * 1000))")," \
        "peak ${peak:--} kB"
  done
done

say ""
python3 "$BENCH/bench_report.py" report "$RESULTS" \
  --timer "$([ $HAVE_HYPERFINE = 1 ] && echo hyperfine || echo loop)" \
  --runs "$RUNS" --pin "${PIN:-none}"
if [ $CALLGRIND = 1 ]; then
  # Where the instructions go at the largest size: the functions with the
  # most instructions of their own.
  last=$(scale_dir "${SCALES##* }")
  for f in "$WORK"/run/"$last"-*.callgrind; do
    [ -f "$f" ] || continue
    say ""
    say "Most instructions, $(basename "$f" .callgrind):"
    callgrind_annotate "$f" 2>/dev/null | sed -n '/file:function/,$p' \
      | sed -n '3,9p' | sed -E 's/ \[[^]]*\]$//; s/\?\?\?://' | cut -c1-110
  done
  say ""
  say "Callgrind files: $WORK/run/*.callgrind (callgrind_annotate FILE)"
fi
