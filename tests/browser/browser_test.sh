#!/usr/bin/env bash
# The published pages in a real browser: ZRKWeb publishes the sample pool,
# and Debian's chromium, driven headless by puppeteer-core, searches and
# sorts the list and opens a member's page (check_pages.js). Screenshots of
# both pages at a phone's and a desktop's width are left in
# BUILD/browser-test/screenshots for a person to look at.
#   tests/browser/browser_test.sh BUILD_DIR SOURCE_DIR
# Exits 77 (skipped) where chromium or node is missing.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$build/browser-test

chromium=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$chromium" ] || ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "browser test skipped: chromium, node or npm missing (scripts/setup-machine installs them)"
  exit 77
fi

mkdir -p "$work"
cp "$source/tests/browser/package.json" "$source/tests/browser/package-lock.json" \
   "$source/tests/browser/check_pages.js" "$work/"
if [ ! -f "$work/node_modules/puppeteer-core/package.json" ] ||
   ! cmp -s "$source/tests/browser/package-lock.json" "$work/.installed-package-lock.json"; then
  (cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$source/tests/browser/package-lock.json" "$work/.installed-package-lock.json"
fi

rm -rf "$work/pool" "$work/screenshots"
cp -r "$source/examples/pool" "$work/pool"
(cd "$work/pool" && "$build/ZRKWeb" </dev/null >/dev/null)
[ -f "$work/pool/Web/index.html" ] || { echo "ZRKWeb wrote no Web/index.html"; exit 1; }

mkdir -p "$work/screenshots"
CHROMIUM="$chromium" node "$work/check_pages.js" "$work/pool/Web" "$work/screenshots"
