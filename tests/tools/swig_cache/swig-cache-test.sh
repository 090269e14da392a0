#!/usr/bin/env bash
# Runs cmake/swig-cache.sh on a small interface in two checkouts: the second
# copies the first one's outputs; any change of what SWIG reads, of an extra
# input or of the command line runs SWIG again; a failed run stores nothing.
set -uo pipefail

LAUNCHER="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/cmake/swig-cache.sh"
SWIG=$(command -v swig4.0 || command -v swig) || { echo "SWIG is not installed"; exit 77; }
TOOL=SWIG
source "$(dirname "${BASH_SOURCE[0]}")/../generator-cache-cases.sh"

# A SWIG that counts the runs that generate code.
cat > "$WORK/swig" <<SCRIPT
#!/usr/bin/env bash
case " \$* " in *" -M "*|*" -version "*) ;; *) echo run >> "$COUNTER" ;; esac
exec "$SWIG" "\$@"
SCRIPT
chmod +x "$WORK/swig"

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

expect "the first run" 0 1 "$A" python
for file in demo_python_wrap.cxx out/demo.py; do
  check "the first run wrote $file" test -s "$A/build/$file"
done
expect "the same run again" 0 0 "$A" python
expect "the same commit in another checkout" 0 0 "$B" python
for file in demo_python_wrap.cxx out/demo.py; do
  check "$file is the same in both checkouts" cmp -s "$A/build/$file" "$B/build/$file"
done
expect "another language" 0 1 "$B" ruby
printf 'int twice(int);\nint thrice(int);\n' > "$B/build/generated/part.i"
expect "a changed file that the interface includes" 0 1 "$B" python
check "the wrapper is the changed one" grep -q thrice "$B/build/demo_python_wrap.cxx"
printf 'PRELUDE = 2\n' > "$B/bindings/prelude.py"
expect "a changed extra input" 0 1 "$B" python
check "the module is the changed one" grep -q 'PRELUDE = 2' "$B/build/out/demo.py"
printf 'int twice(int);\n' > "$B/build/generated/part.i"
printf 'PRELUDE = 1\n' > "$B/bindings/prelude.py"
expect "the first content again" 0 0 "$B" python
printf 'int broken(\n' > "$B/build/generated/part.i"
expect "an interface that SWIG refuses" 1 1 "$B" python
expect "the refused interface again: nothing was stored" 1 1 "$B" python
CCACHE_DISABLE=1 expect "with the cache turned off" 0 1 "$A" python

finish
