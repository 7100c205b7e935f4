#!/usr/bin/env bash
# Lints every manual page of docs/man with mandoc and groff: not one
# message at any level. Checks that every program has its page, that every
# page named in a SEE ALSO exists, and that every page carries the version
# and its release date as the changelog's newest entry gives them. Exit 77
# (skipped) when neither mandoc nor groff is there.
#   man_pages_test.sh SOURCE_DIR VERSION PROGRAM...
set -u
source=$(cd "$1" && pwd)
version=$2
shift 2
. "$source/tests/install/install_support.sh"
have_mandoc=0 have_groff=0
command -v mandoc >/dev/null && have_mandoc=1
command -v groff >/dev/null && have_groff=1
[ $have_mandoc -eq 1 ] || [ $have_groff -eq 1 ] || exit 77

# The newest changelog entry: "zrk (VERSION) ..." and its trailer line
# " -- maintainer  Fri, 25 Dec 2026 12:00:00 +0000".
changelog=$source/packaging/changelog
[ "$(sed -n '1s/^zrk (\([^)]*\)).*/\1/p' "$changelog")" = "$version" ] \
  || fail "the changelog's newest entry is not version $version"
released=$(sed -n '/^ -- /{s/.*>  //p;q}' "$changelog")
release_date=$(date -u -d "$released" +%F 2>/dev/null) \
  || fail "no release date in the changelog's newest entry ($released)"

pages=("$source"/docs/man/*.[1-8])
for program in "$@"; do
  [ -z "$program" ] || [ -f "$source/docs/man/$program.1" ] \
    || fail "no manual page docs/man/$program.1"
done
[ -f "$source/docs/man/zrk-files.5" ] || fail "no manual page zrk-files.5"

for page in "${pages[@]}"; do
  name=$(basename "$page")
  th=$(grep -m1 '^\.TH ' "$page")
  read -r _ _ _ date _ <<<"$th"
  [ "$date" = "$release_date" ] \
    || fail "$name is dated $date, the release of $version $release_date"
  [[ $th == *" \"ZRK $version\" "* ]] \
    || fail "$name does not name ZRK $version: $th"
  # What --version prints, as the page quotes it: "ZRKMain 1.0".
  for said in $(grep -o '"ZRK[A-Za-z]* [0-9][0-9.]*"' "$page" | tr ' ' '_'); do
    [[ $said == *"_$version\"" ]] || fail "$name quotes ${said//_/ }, not version $version"
  done
  if [ $have_mandoc -eq 1 ]; then
    # The release date is checked above; a machine whose clock is behind it
    # makes mandoc call it a date in the future, which is no fault of the page.
    said=$(mandoc -T lint -W style "$page" 2>&1 \
      | grep -vF "WARNING: date in the future, using it anyway: TH $release_date") \
      || true
    mandoc -T lint -W error "$page" >/dev/null 2>&1 || fail "mandoc: $name"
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
