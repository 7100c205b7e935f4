#!/usr/bin/env bash
# The programs in a real terminal: each runs in a tmux window of 100 x 40
# characters while the test types at its prompts and reads the screen.
# Checks the banner, a typing slip mended with backspace, the underwrite
# prompt lining up under its defaults, the bell, the final wait, and the
# ZRKUtil menu clearing the screen, and a second program refused in a
# folder where another works. Exit 77 (skipped) without tmux.
#   terminal_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
command -v tmux >/dev/null || exit 77

work=$(mktemp -d)
socket="zrk-terminal-$$"
T() { tmux -L "$socket" "$@"; }
cleanup() { T kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp -r "$source/examples/pool" "$work/pool"
rm "$work/pool/ZRKCtrl.txt" "$work/pool/ZRKParm.txt"

# Window 0 stays current, so a bell in window 1 raises its bell flag.
T new-session -d -s zrk -x 100 -y 40 -c "$work/pool"
T set -g remain-on-exit on
T set -g monitor-bell on
T set -g bell-action any
T set -g history-limit 1000

screen() { T capture-pane -p -t zrk:1; }
everything() { T capture-pane -p -S - -t zrk:1; }
# Waits up to 10 s for a text to appear on the screen.
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "waited in vain for: $1"
  screen | grep .
  exit 1
}
# Today's period, as the programs offer it without a control file:
# (year - 1995) * 12 + month, a year before 1995 counting as 1995; a period
# beyond four digits shows as ****.
today_period() {
  local year month period
  year=$(date +%Y) month=$(date +%m)
  [ "$year" -ge 1995 ] || year=1995
  period=$(( (year - 1995) * 12 + 10#$month ))
  if [ "$period" -gt 9999 ]; then echo '****'; else printf '%04d' "$period"; fi
}
# Waits for a line that shows today's period in place of PPPP; a run that
# crosses midnight at the end of a month may show the period of either day.
wait_for_period() {
  local before=$1 text=$2
  for _ in $(seq 100); do
    for p in "$before" "$(today_period)"; do
      screen | grep -qF -- "${text//PPPP/$p}" && { shown=$p; return 0; }
    done
    sleep 0.1
  done
  fail "waited in vain for: $text (period $before)"
  screen | grep .
  exit 1
}
# The exit status goes through a file: tmux cannot always tell it (a
# sanitizer build starts its program anew under the same process).
start() {
  rm -f "$work/status"
  T new-window -d -t zrk:1 -c "$work/pool" "'$build/$1'; echo \$? > '$work/status'"
}
ended_cleanly() {
  for _ in $(seq 50); do
    [ "$(T display -p -t zrk:1 '#{pane_dead}')" = 1 ] && break
    sleep 0.1
  done
  state="$(T display -p -t zrk:1 '#{pane_dead}') $(cat "$work/status" 2>/dev/null)"
  [ "$state" = "1 0" ] \
    || { fail "$1 did not end with status 0 after the final wait ($state)"; screen | grep .; }
  T kill-window -t zrk:1
}

# ZRKMain without a control file: the warning rings the bell; " 5", a
# backspace and "1" give batch 01.
period=$(today_period)
start ZRKMain
wait_for " ZRKMain 1.0  Main Ratings process"
wait_for_period "$period" " > 01 T PPPP  <--defaults"
[ "$(T display -p -t zrk:1 '#{window_bell_flag}')" = 1 ] || fail "no bell for the warning"
screen | grep -qF " Warning: Control file ZRKCtrl.txt missing or corrupted. One will be created." \
  || fail "the warning is not on the screen"
T send-keys -t zrk:1 ' 5' BSpace '1' Enter
wait_for " Done. Press Enter..."
screen | grep -A3 -F " > bb * pppp" > "$work/underwrite"
printf '%s\n' " > bb * pppp" " > 01 T $shown  <--defaults" " >  1" "   01 T $shown" \
  | diff - "$work/underwrite" || fail "the underwrite prompt does not line up"
T send-keys -t zrk:1 Enter
ended_cleanly ZRKMain

# ZRKUtil offers the period of the control file ZRKMain wrote: the one ZRKMain
# showed (today's, if ZRKMain wrote none). The menu clears the screen every
# time it is drawn.
main_period=$shown
start ZRKUtil
wait_for_period "$main_period" " > PPPP  <--defaults"
# The pool's Master is December 2026's, whatever today's period.
T send-keys -t zrk:1 '0384' Enter
wait_for " Options Menu"
T send-keys -t zrk:1 '7' Enter
sleep 0.5
wait_for "   9 - Quit"
everything | grep -qF "ZRKUtil 1.0" && fail "the menu did not clear the screen"
[ "$(screen | grep -m1 .)" = " Options Menu" ] || fail "the menu is not at the top of a cleared screen"
T send-keys -t zrk:1 '9' Enter
wait_for " Done. Press Enter..."
T send-keys -t zrk:1 Enter
ended_cleanly ZRKUtil

# ZRKPrep without a parameter file: the bell, the two-line message, a new
# parameter file, the final wait.
start ZRKPrep
wait_for " Done. Press enter..."
[ "$(T display -p -t zrk:1 '#{window_bell_flag}')" = 1 ] || fail "ZRKPrep rang no bell"
screen | grep -qF " Parameter file ZRKParm.txt is missing or corrupted. A new one" \
  || fail "ZRKPrep's message is not on the screen"
[ -f "$work/pool/ZRKParm.txt" ] || fail "no new parameter file"
T send-keys -t zrk:1 Enter
ended_cleanly ZRKPrep

# One program at a time: ZRKUtil waits at its period question in window 1;
# ZRKMain started in window 2 in the same folder rings the bell, says why it
# cannot work, waits for Enter, ends with status 1 and changes no file.
start ZRKUtil
wait_for_period "$main_period" " > PPPP  <--defaults"
sums() { (cd "$work/pool" && find . -type f -exec md5sum {} + | sort); }
sums > "$work/sums.before"
T new-window -d -t zrk:2 -c "$work/pool" "'$build/ZRKMain'; echo \$? > '$work/status2'"
for _ in $(seq 100); do
  T capture-pane -p -t zrk:2 | grep -qF " Done. Press Enter..." && break
  sleep 0.1
done
T capture-pane -p -t zrk:2 \
  | grep -qF " Another ZRK program is working in this folder. Try again when it has ended." \
  || { fail "the second program was not refused"; T capture-pane -p -t zrk:2 | grep .; }
[ "$(T display -p -t zrk:2 '#{window_bell_flag}')" = 1 ] || fail "the refusal rang no bell"
T send-keys -t zrk:2 Enter
for _ in $(seq 50); do
  [ "$(T display -p -t zrk:2 '#{pane_dead}')" = 1 ] && break
  sleep 0.1
done
[ "$(cat "$work/status2" 2>/dev/null)" = 1 ] || fail "the refused program did not end with status 1"
T kill-window -t zrk:2
sums | diff "$work/sums.before" - || fail "the refused program changed the folder"
T send-keys -t zrk:1 '0384' Enter
wait_for " Options Menu"
T send-keys -t zrk:1 '9' Enter
wait_for " Done. Press Enter..."
T send-keys -t zrk:1 Enter
ended_cleanly ZRKUtil

if [ "$failures" -gt 0 ]; then
  echo "$failures terminal check(s) failed"
  exit 1
fi
echo "terminal checks passed"
