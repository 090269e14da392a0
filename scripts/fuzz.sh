#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset: clang with address and
# undefined-behaviour sanitizers) and runs every one on its seed corpus.
#
#   bash scripts/fuzz.sh [seconds-per-target] [target...]
#
# Defaults: 60 seconds, every target in the table below. What a run learns
# stays in build/fuzz/corpus/<target> (the seeds in fuzz/corpus are never
# written), inputs that fail in build/fuzz/findings/<target>, and each run's
# log in build/fuzz/logs. Ends with one line per target and exits non-zero
# when any target failed. BUILD_PREFIX, when set, is put before the build
# command (a wrapper that limits parallel builds, say); BUILD_JOBS sets its
# parallelism (default: every core); FUZZ_NO_BUILD=1 runs what is built.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: bash scripts/fuzz.sh [seconds-per-target] [target...]" >&2
  exit 2
fi
shift $(( $# > 0 ? 1 : 0 ))

# target            seed folder   longest input  dictionary
table="
fuzz_vtm_reader         vtm        16384  vtm.dict
fuzz_model_load         model      32768  vtm.dict
fuzz_qmx_package        qmx        16384  qmx.dict
fuzz_idf_reader         idf        65536  -
fuzz_reverse_translator reverse    65536  -
fuzz_gbxml_reader       gbxml      65536  -
fuzz_sdd_reader         sdd        16384  -
fuzz_epw_reader         epw        16384  -
fuzz_ddy_reader         ddy        16384  -
fuzz_floorplan_reader   floorplan  16384  -
fuzz_measure_requests   requests   8192   -
"

all_targets=$(awk 'NF { print $1 }' <<<"$table")
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  read -r -a targets <<<"$(echo $all_targets)"
fi
for target in "${targets[@]}"; do
  if ! grep -qx "$target" <<<"$all_targets"; then
    echo "unknown target $target; known: $(echo $all_targets)" >&2
    exit 2
  fi
done

build=build/fuzz
if [ "${FUZZ_NO_BUILD:-}" != "1" ]; then
  cmake --preset fuzz >/dev/null
  ${BUILD_PREFIX:-} cmake --build --preset fuzz --parallel "${BUILD_JOBS:-$(nproc)}" --target "${targets[@]}"
fi

mkdir -p "$build/logs"
summary=()
failed=0
for target in "${targets[@]}"; do
  read -r _ seeds max_len dict <<<"$(awk -v t="$target" '$1 == t' <<<"$table")"
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  log="$build/logs/$target.log"
  mkdir -p "$corpus" "$findings"
  options=(-max_total_time="$seconds" -max_len="$max_len" -timeout=30 -rss_limit_mb=4096
           -print_final_stats=1 -artifact_prefix="$findings/")
  if [ "$dict" != "-" ]; then
    options+=(-dict="fuzz/$dict")
  fi
  echo "== $target: ${seconds}s on fuzz/corpus/$seeds"
  status=0
  "$build/bin/$target" "${options[@]}" "$corpus" "fuzz/corpus/$seeds" >"$log" 2>&1 || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  found=$(find "$findings" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    result="ok"
  else
    result="FAILED (exit $status; see $log)"
    failed=1
    grep -m 5 -E "ERROR: |SUMMARY: |runtime error" "$log" || true
  fi
  summary+=("$(printf '%-24s %10s execs  %3s inputs in findings  %s' "$target" "${execs:-?}" "$found" "$result")")
done

echo
printf '%s\n' "${summary[@]}"
exit "$failed"
