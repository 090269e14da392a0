#!/usr/bin/env bash
# Prints the slowest translation units (objects and precompiled headers) of the
# last build of a build folder, read from its .ninja_log, with their total.
# A new heavy header shows at the top of this list at once.
#
# Usage: scripts/slowest-units.sh [build folder (default build/ci)] [count (default 20)]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/ci}
count=${2:-20}
log="$build_dir/.ninja_log"
if [ ! -f "$log" ]; then
  echo "no $log: build first (cmake --build --preset ci)" >&2
  exit 1
fi

# Ninja appends a line per step and run; the last line of an output is its
# latest build. Columns: start ms, end ms, mtime, output, command hash.
awk -F '\t' -v count="$count" '
  /^#/ { next }
  $4 ~ /\.(o|obj|gch|pch)$/ { ms[$4] = $2 - $1 }
  END {
    n = 0; total = 0
    for (out in ms) { n++; total += ms[out] }
    cmd = "sort -k1,1nr | head -n " count
    for (out in ms) printf "%8.1f s  %s\n", ms[out] / 1000, out | cmd
    close(cmd)
    printf "%d translation units, %.1f s of compile time in all (%.2f s each on average)\n", n, total / 1000, n ? total / 1000 / n : 0
  }' "$log"
