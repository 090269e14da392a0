#!/usr/bin/env bash
# SWIG launcher with a cache: another clone of the same commit copies the
# generated wrappers instead of running SWIG again (some ten seconds a module).
# The key covers SWIG's version, its command line with the checkout and the
# build folder made relative, and the content of every file it reads: the ones
# SWIG lists itself (-M) and the ones named with --input (files it inserts
# verbatim, which it does not list). The outputs do not depend on where they are
# written, so they are generated into a scratch folder and copied from there.
#
# Usage: swig-cache.sh SOURCE_DIR BUILD_DIR [--input FILE]... -- SWIG ARGS...
# The cache lies in $VANTORA_CACHE_DIR/swig, by default in ~/.cache/vantora/swig
# (or below $XDG_CACHE_HOME), beside moc's (cmake/moc-launcher.sh.in).
# CCACHE_DISABLE=1 turns it off too, so that a cold build is cold.
set -uo pipefail

source_dir=${1%/}
build_dir=${2%/}
shift 2
inputs=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case $1 in
    --input) inputs+=("$2"); shift 2 ;;
    *) echo "swig-cache.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ "${1:-}" = -- ] || { echo "swig-cache.sh: missing -- before the SWIG command" >&2; exit 2; }
shift
swig=$1
shift

run_swig() { exec "$swig" "$@"; }

case ${CCACHE_DISABLE:-} in 1|true|yes) run_swig "$@" ;; esac

# Where the outputs go: -o FILE and -outdir DIR (SWIG's default for the latter
# is the folder of the former).
output=
outdir=
previous=
for arg in "$@"; do
  case $previous in
    -o) output=$arg ;;
    -outdir) outdir=$arg ;;
  esac
  previous=$arg
done
[ -n "$output" ] || run_swig "$@"
[ -n "$outdir" ] || outdir=$(dirname "$output")

cache_dir=${VANTORA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vantora}/swig
mkdir -p "$cache_dir" 2>/dev/null && [ -w "$cache_dir" ] || run_swig "$@"

scratch=$(mktemp -d "$cache_dir/.run.XXXXXX") || run_swig "$@"
trap 'rm -rf "$scratch"' EXIT

# Paths inside the build folder first: it lies inside the checkout. Sets
# REPLY rather than printing: a subshell per file costs more than SWIG's -M.
relative() {
  REPLY=$1
  case $REPLY in
    "$build_dir"/*) REPLY="<build>${REPLY#"$build_dir"}" ;;
    "$source_dir"/*) REPLY="<source>${REPLY#"$source_dir"}" ;;
    -I"$build_dir"/*) REPLY="-I<build>${REPLY#-I"$build_dir"}" ;;
    -I"$source_dir"/*) REPLY="-I<source>${REPLY#-I"$source_dir"}" ;;
  esac
}

# SWIG writes into the scratch folder, which becomes the cache entry; even
# listing the files it reads (-M) writes the language's module.
args=()
previous=
for arg in "$@"; do
  case $previous in
    -o) arg=$scratch/wrapper/${output##*/} ;;
    -outdir) arg=$scratch/outdir ;;
  esac
  args+=("$arg")
  previous=$arg
done
# Without -outdir the language's files land beside the wrapper.
mkdir -p "$scratch/wrapper" "$scratch/outdir"

# The files SWIG reads, its own library included. A failure here leaves the
# error to the real run.
if ! "$swig" -M -MF "$scratch/deps" "${args[@]}" > /dev/null 2>&1; then
  rm -rf "$scratch"
  trap - EXIT
  run_swig "$@"
fi
deps=()
while read -r line; do
  line=${line%\\}
  for word in $line; do
    case $word in *:) continue ;; esac
    deps+=("$word")
  done
done < "$scratch/deps"

present=()
for file in "${deps[@]}" "${inputs[@]}"; do
  [ -f "$file" ] && present+=("$file")
done
{
  echo "launcher $(sha256sum < "${BASH_SOURCE[0]}")"
  echo "swig $(sha256sum < "$(command -v "$swig")")"
  "$swig" -version 2>&1
  for arg in "$@"; do relative "$arg"; echo "arg $REPLY"; done
  for file in "${deps[@]}" "${inputs[@]}"; do
    [ -f "$file" ] || { relative "$file"; echo "missing $REPLY"; }
  done
  [ ${#present[@]} = 0 ] || sha256sum -- "${present[@]}" | while read -r sum file; do
    relative "$file"
    echo "file $REPLY $sum"
  done
} > "$scratch/key"
key=$(sha256sum < "$scratch/key" | cut -c1-64)
entry=$cache_dir/${key:0:2}/$key

restore() {
  mkdir -p "$(dirname "$output")" "$outdir" || return 1
  local file
  for file in "$1"/wrapper/*; do
    [ -e "$file" ] || continue
    cp -f "$file" "$(dirname "$output")/" || return 1
  done
  for file in "$1"/outdir/*; do
    [ -e "$file" ] || continue
    cp -f "$file" "$outdir/" || return 1
  done
}

if [ -f "$entry/complete" ] && restore "$entry"; then
  touch "$entry/complete"
  exit 0
fi

# A miss: the module that -M may have written is written again.
rm -rf "$scratch/wrapper"/* "$scratch/outdir"/*
"$swig" "${args[@]}" || exit $?
restore "$scratch" || exit 1
cp "$scratch/key" "$scratch/key.txt" && rm -f "$scratch/deps" "$scratch/key"
touch "$scratch/complete"
mkdir -p "$(dirname "$entry")"
# Another build may have stored the same entry meanwhile: keep the first.
if mv -T "$scratch" "$entry" 2>/dev/null; then
  trap - EXIT
fi

# Keep the cache bounded: the entries least recently used go first.
max_entries=${VANTORA_SWIG_CACHE_ENTRIES:-100}
count=$(find "$cache_dir" -mindepth 3 -maxdepth 3 -name complete | wc -l)
if [ "$count" -gt "$max_entries" ]; then
  find "$cache_dir" -mindepth 3 -maxdepth 3 -name complete -printf '%T@ %h\n' | sort -n |
    head -n $((count - max_entries)) | cut -d' ' -f2- | while read -r old; do rm -rf "$old"; done
fi
exit 0
