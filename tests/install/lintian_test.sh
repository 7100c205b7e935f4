#!/usr/bin/env bash
# Runs lintian on the package that package_test.sh built: no error and no
# warning may be reported (informational tags are shown, not counted).
# Exit 77 (skipped) without lintian.
#   lintian_test.sh PACKAGE_DIR
set -u
command -v lintian >/dev/null || exit 77
shopt -s nullglob
debs=("$1"/zrk_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: no package in $1"; exit 1; }
report=$(lintian --info --display-info --pedantic "${debs[0]}" 2>&1 \
  | grep -v 'running with root privileges is not recommended')
echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian reports errors or warnings"
  exit 1
fi
echo "PASS"
