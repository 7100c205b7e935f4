# Shared by the installation tests: failures are counted, and the expected
# file list holds ZRKWeb's lines only when ZRKWeb is built.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expected_files SOURCE_DIR PROGRAM...: the files an installation under
# /usr must hold, relative to the root, sorted.
expected_files() {
  local source=$1; shift
  local programs=" $* "
  while read -r path; do
    case $path in
      *ZRKWeb*) [[ $programs == *" ZRKWeb "* ]] || continue ;;
    esac
    echo "$path"
  done <"$source/tests/install/installed-files.txt" | LC_ALL=C sort
}

# The status of the test: 0 when nothing failed.
finish() {
  [ "$failures" -eq 0 ] && echo "PASS" && exit 0
  echo "$failures failure(s)"
  exit 1
}
