#!/usr/bin/env bash
# Runs cmake/swig-cache.sh on a small interface in two checkouts: the second
# copies the first one's outputs; any change of what SWIG reads, of an extra
# input or of the command line runs SWIG again; a failed run stores nothing.
set -uo pipefail

LAUNCHER="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/cmake/swig-cache.sh"
SWIG=$(command -v swig4.0 || command -v swig) || { echo "SWIG is not installed"; exit 77; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export VANTORA_CACHE_DIR="$WORK/cache"
unset CCACHE_DISABLE
failures=0

# A SWIG that counts the runs that generate code.
COUNTER="$WORK/runs"
cat > "$WORK/swig" <<SCRIPT
#!/usr/bin/env bash
case " \$* " in *" -M "*|*" -version "*) ;; *) echo run >> "$COUNTER" ;; esac
exec "$SWIG" "\$@"
SCRIPT
chmod +x "$WORK/swig"
runs() { [ -f "$COUNTER" ] && wc -l < "$COUNTER" || echo 0; }

make_checkout() {
  mkdir -p "$1/bindings" "$1/build/generated" "$1/build/out"
  printf '%%module demo\n%%include "part.i"\n#ifdef SWIGPYTHON\n%%pythoncode "prelude.py"\n#endif\nint answer();\n' > "$1/bindings/demo.i"
  printf 'int twice(int);\n' > "$1/build/generated/part.i"
  printf 'PRELUDE = 1\n' > "$1/bindings/prelude.py"
}
A="$WORK/first"
B="$WORK/second"
make_checkout "$A"
make_checkout "$B"

# generate CHECKOUT LANGUAGE: runs the launcher as the build does.
generate() {
  (cd "$1/build" && bash "$LAUNCHER" "$1" "$1/build" --input "$1/bindings/prelude.py" -- "$WORK/swig" \
    -c++ -"$2" -I"$1/bindings" -I"$1/build/generated" -outdir "$1/build/out" -o "$1/build/demo_$2_wrap.cxx" \
    "$1/bindings/demo.i") > "$WORK/output" 2>&1
}

# expect DESCRIPTION STATUS NEW_RUNS CHECKOUT LANGUAGE
expect() {
  local before after status
  before=$(runs)
  generate "$4" "$5"
  status=$?
  after=$(runs)
  if [ "$status" != "$2" ] || [ $((after - before)) != "$3" ]; then
    echo "FAIL: $1: status $status (expected $2), SWIG ran $((after - before)) times (expected $3)"
    cat "$WORK/output"
    failures=$((failures + 1))
  fi
}

expect "the first run" 0 1 "$A" python
for file in demo_python_wrap.cxx out/demo.py; do
  [ -s "$A/build/$file" ] || { echo "FAIL: the first run wrote no $file"; failures=$((failures + 1)); }
done
expect "the same run again" 0 0 "$A" python
expect "the same commit in another checkout" 0 0 "$B" python
for file in demo_python_wrap.cxx out/demo.py; do
  cmp -s "$A/build/$file" "$B/build/$file" || { echo "FAIL: $file differs between the checkouts"; failures=$((failures + 1)); }
done
expect "another language" 0 1 "$B" ruby
printf 'int twice(int);\nint thrice(int);\n' > "$B/build/generated/part.i"
expect "a changed file that the interface includes" 0 1 "$B" python
grep -q thrice "$B/build/demo_python_wrap.cxx" || { echo "FAIL: the wrapper is not the changed one"; failures=$((failures + 1)); }
printf 'PRELUDE = 2\n' > "$B/bindings/prelude.py"
expect "a changed extra input" 0 1 "$B" python
grep -q 'PRELUDE = 2' "$B/build/out/demo.py" || { echo "FAIL: the module is not the changed one"; failures=$((failures + 1)); }
printf 'int twice(int);\n' > "$B/build/generated/part.i"
printf 'PRELUDE = 1\n' > "$B/bindings/prelude.py"
expect "the first content again" 0 0 "$B" python
printf 'int broken(\n' > "$B/build/generated/part.i"
expect "an interface that SWIG refuses" 1 1 "$B" python
expect "the refused interface again: nothing was stored" 1 1 "$B" python
CCACHE_DISABLE=1 expect "with the cache turned off" 0 1 "$A" python

[ "$failures" = 0 ] && echo "all cases pass"
exit $((failures > 0))
