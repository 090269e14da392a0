# What the cache cases of a generator launcher share; sourced by each case
# script, which sets TOOL (its name in messages) and defines generate(),
# taking the checkout and its own arguments, before calling expect.
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export VANTORA_CACHE_DIR="$WORK/cache"
unset CCACHE_DISABLE
failures=0

# The counting stand-in for the generator appends a line here per run.
COUNTER="$WORK/runs"
runs() { [ -f "$COUNTER" ] && wc -l < "$COUNTER" || echo 0; }

# expect DESCRIPTION STATUS NEW_RUNS ARGUMENTS...: runs generate ARGUMENTS...
expect() {
  local before after status
  before=$(runs)
  generate "${@:4}"
  status=$?
  after=$(runs)
  if [ "$status" != "$2" ] || [ $((after - before)) != "$3" ]; then
    echo "FAIL: $1: status $status (expected $2), $TOOL ran $((after - before)) times (expected $3)"
    cat "$WORK/output"
    failures=$((failures + 1))
  fi
}

# check DESCRIPTION COMMAND...
check() { "${@:2}" || { echo "FAIL: $1"; failures=$((failures + 1)); }; }

finish() {
  [ "$failures" = 0 ] && echo "all cases pass"
  exit $((failures > 0))
}
