#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR under /usr, as a package would,
# and checks what lands there: the expected files and nothing else, the
# sample pool as it stands in the sources, manual pages that man finds, and
# programs that run the sample month (the month's scenario test run against
# the installed programs instead of the build's).
#   install_test.sh BUILD_DIR SOURCE_DIR MONTH_TEST PROGRAM...
set -u
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
month_test=$3
shift 3
programs=()
for p in "$@"; do [ -n "$p" ] && programs+=("$p"); done
. "$source/tests/install/install_support.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if ! DESTDIR="$root" cmake --install "$build" --prefix /usr >"$root.log" 2>&1; then
  cat "$root.log"
  fail "cmake --install"
fi
rm -f "$root.log"

actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
expected=$(expected_files "$source" "${programs[@]}")
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual")
  fail "installed files differ from tests/install/installed-files.txt"
fi

diff -r "$source/examples/pool" "$root/usr/share/doc/zrk/examples/pool" \
  || fail "installed sample pool differs from examples/pool"

for page in "${programs[@]}" zrk-files; do
  command -v man >/dev/null || break
  man -M "$root/usr/share/man" -w "$page" >/dev/null 2>&1 \
    || fail "man finds no page $page"
done

for program in "${programs[@]}"; do
  out=$("$root/usr/bin/$program" --version) \
    || fail "$program --version exited with status $?"
  [ "$out" = "$program 1.0" ] || fail "$program --version printed '$out'"
done

ZRK_BUILD_DIR="$root/usr/bin" "$month_test" --gtest_brief=1 \
  || fail "the sample month with the installed programs"
finish
