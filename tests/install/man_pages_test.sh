#!/usr/bin/env bash
# Lints every manual page of docs/man with mandoc and groff: not one
# message at any level. Checks that every program has its page and that
# every page named in a SEE ALSO exists. Exit 77 (skipped) when neither
# mandoc nor groff is there.
#   man_pages_test.sh SOURCE_DIR PROGRAM...
set -u
source=$(cd "$1" && pwd)
shift
. "$source/tests/install/install_support.sh"
have_mandoc=0 have_groff=0
command -v mandoc >/dev/null && have_mandoc=1
command -v groff >/dev/null && have_groff=1
[ $have_mandoc -eq 1 ] || [ $have_groff -eq 1 ] || exit 77

pages=("$source"/docs/man/*.[1-8])
for program in "$@"; do
  [ -z "$program" ] || [ -f "$source/docs/man/$program.1" ] \
    || fail "no manual page docs/man/$program.1"
done
[ -f "$source/docs/man/zrk-files.5" ] || fail "no manual page zrk-files.5"

for page in "${pages[@]}"; do
  name=$(basename "$page")
  if [ $have_mandoc -eq 1 ]; then
    said=$(mandoc -T lint -W style "$page" 2>&1) || fail "mandoc: $name"
    [ -z "$said" ] || { echo "$said"; fail "mandoc -T lint: $name"; }
  fi
  if [ $have_groff -eq 1 ]; then
    said=$(groff -man -ww -z "$page" 2>&1) || fail "groff: $name"
    [ -z "$said" ] || { echo "$said"; fail "groff -man -ww: $name"; }
  fi
  # References such as ".BR ZRKMain (1)" name pages of this set.
  for ref in $(sed -n 's/^\.BR \([A-Za-z-]*\) (\([1-8]\)).*/\1.\2/p' "$page"); do
    [ -f "$source/docs/man/$ref" ] || fail "$name refers to $ref, which is not there"
  done
done
finish
