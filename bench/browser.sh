#!/usr/bin/env bash
# Times the published list page in headless chromium at 5000 members: the
# load, the first paint, each search keystroke (p50, p95, max) and each
# sort, at 1280x900 and at 390x844 (bench/browser_bench.js).
#
#   bench/browser.sh [--build DIR] [--work DIR] [--limit MS]
#
# It writes 120 periods of Masters ending with the full pool
# (bench/generate_history.py, seed 1), publishes them with DIR/ZRKWeb
# (default build/), and fails when any keystroke or sort took longer than
# the limit (100 ms unless told). Needs chromium and the browser test's npm
# packages (scripts/setup-machine).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$ROOT/build
WORK=$ROOT/build-bench/browser-work
LIMIT=100
while [ $# -gt 0 ]; do
  case "$1" in
    --build) BUILD=$(cd "$2" && pwd); shift 2 ;;
    --work) WORK=$2; shift 2 ;;
    --limit) LIMIT=$2; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) echo "browser.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -x "$BUILD/ZRKWeb" ] || { echo "browser.sh: no $BUILD/ZRKWeb: build first" >&2; exit 1; }
rm -rf "$WORK"
mkdir -p "$WORK"
python3 "$ROOT/bench/generate_history.py" --out "$WORK" --scale 1 --seed 1 >/dev/null
(cd "$WORK" && "$BUILD/ZRKWeb" </dev/null >/dev/null)
node "$ROOT/bench/browser_bench.js" "$WORK/Web" --limit "$LIMIT"
