#!/usr/bin/env bash
# Runs scripts/check-path-definitions.sh on small compile databases: definitions
# of other values pass; one naming the checkout or the build folder fails with
# its name.
set -uo pipefail

CHECK="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/scripts/check-path-definitions.sh"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
SOURCE="$WORK/checkout"
BUILD="$SOURCE/build/ci"
mkdir -p "$BUILD" "$SOURCE-other"
failures=0

# database COMMAND: a compile database of one unit compiled with COMMAND.
database() {
  python3 -c 'import json, sys; json.dump([{"directory": sys.argv[1], "command": sys.argv[2], "file": sys.argv[3]}], open(sys.argv[1] + "/compile_commands.json", "w"))' \
    "$BUILD" "$1" "$SOURCE/a.cpp"
}

# expect STATUS OUTPUT_PATTERN DESCRIPTION COMMAND
expect() {
  database "$4"
  output=$(bash "$CHECK" "$BUILD" "$SOURCE" 2>&1)
  status=$?
  if [ "$status" != "$1" ] || ! grep -q -- "$2" <<<"$output"; then
    echo "FAIL: $3: status $status, output: $output"
    failures=$((failures + 1))
  fi
}

cc="clang++ -I$SOURCE/src -I$BUILD/generated -o a.o -c $SOURCE/a.cpp"
expect 0 '' "include folders and plain definitions" "$cc -DNAME=\\\"value\\\" -DFLAG"
expect 0 '' "a system path" "$cc -DNODE=\\\"/usr/bin/node\\\""
expect 0 '' "a folder beside the checkout whose name starts with it" "$cc -DOTHER=\\\"$SOURCE-other/x\\\""
expect 1 'DATA_DIR=' "the checkout" "$cc -DDATA_DIR=\\\"$SOURCE/tests/data\\\""
expect 1 'BINARY_DIR=' "the build folder itself" "$cc -DBINARY_DIR=\\\"$BUILD\\\""
expect 1 'TOOL=' "a program of the build, given apart from -D" "$cc -D TOOL=\\\"$BUILD/bin/tool\\\""
rm -f "$BUILD/compile_commands.json"
output=$(bash "$CHECK" "$BUILD" "$SOURCE" 2>&1)
if [ $? != 1 ] || ! grep -q 'cannot read' <<<"$output"; then
  echo "FAIL: a missing compile database is not reported: $output"
  failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "all cases pass"
exit $((failures > 0))
