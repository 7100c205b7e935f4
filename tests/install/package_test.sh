#!/usr/bin/env bash
# Builds the Debian package with CPack into OUT_DIR and checks it: its
# control fields, its contents list, and programs that run once unpacked
# with dpkg -x. Exit 77 (skipped) without dpkg-deb.
#   package_test.sh BUILD_DIR SOURCE_DIR OUT_DIR VERSION PROGRAM...
set -u
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
out=$3
version=$4
shift 4
programs=()
for p in "$@"; do [ -n "$p" ] && programs+=("$p"); done
command -v dpkg-deb >/dev/null || exit 77
. "$source/tests/install/install_support.sh"

rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  fail "cpack -G DEB"
  finish
fi
deb="$out/zrk_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { fail "no package $deb"; finish; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zrk ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] \
  || fail "Architecture: $(field Architecture)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^\>]+@[^\>]+\>$ ]] \
  || fail "Maintainer: $(field Maintainer)"
[[ $(field Depends) == *libc6* ]] || fail "Depends (shlibdeps): $(field Depends)"
[ -n "$(field Description)" ] || fail "no Description"

actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' \
  | LC_ALL=C sort)
expected=$(expected_files "$source" "${programs[@]}")
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual")
  fail "package contents differ from tests/install/installed-files.txt"
fi

unpacked="$out/unpacked"
dpkg -x "$deb" "$unpacked" || fail "dpkg -x"
# The changelog's newest entry is this version.
head=$(gzip -dc "$unpacked/usr/share/doc/zrk/changelog.gz" | head -n 1)
[[ $head == "zrk ($version) "* ]] \
  || fail "packaging/changelog begins '$head', not version $version"
for program in "${programs[@]}"; do
  said=$("$unpacked/usr/bin/$program" --version) \
    || fail "$program --version exited with status $?"
  [ "$said" = "$program $version" ] || fail "$program --version printed '$said'"
done
finish
