#!/usr/bin/env bash
# The published pages in a real browser: ZRKWeb publishes the sample pool,
# and Debian's chromium, driven headless by puppeteer-core, searches and
# sorts the list and opens a member's page (check_pages.js). Screenshots of
# both pages at a phone's and a desktop's width are left in
# BUILD/browser-test/screenshots for a person to look at.
#   tests/browser/browser_test.sh BUILD_DIR SOURCE_DIR
# Exits 77 (skipped) where chromium is missing. Its npm packages are
# installed by scripts/setup-machine into tests/browser/node_modules.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$build/browser-test
packages=$source/tests/browser

chromium=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$chromium" ]; then
  echo "browser test skipped: chromium is missing (scripts/setup-machine installs it)"
  exit 77
fi
command -v node >/dev/null \
  || { echo "FAIL: node is missing: run scripts/setup-machine"; exit 1; }
if ! cmp -s "$packages/package-lock.json" "$packages/node_modules/.installed-lock.json"; then
  echo "FAIL: the browser test's npm packages are missing or not those of"
  echo "tests/browser/package-lock.json: run scripts/setup-machine (npm ci in tests/browser)"
  exit 1
fi

mkdir -p "$work"
rm -rf "$work/pool" "$work/screenshots"
cp -r "$source/examples/pool" "$work/pool"
(cd "$work/pool" && "$build/ZRKWeb" </dev/null >/dev/null)
[ -f "$work/pool/Web/index.html" ] || { echo "ZRKWeb wrote no Web/index.html"; exit 1; }

mkdir -p "$work/screenshots"
CHROMIUM="$chromium" node "$packages/check_pages.js" "$work/pool/Web" "$work/screenshots"
