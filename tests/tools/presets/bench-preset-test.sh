#!/usr/bin/env bash
# The benchmarks' figures are those of the program users run only when the
# `bench` preset compiles as the `app` preset does: same compiler, build type,
# flags and generator. Only what is built (tests, benchmarks) and where may
# differ.
#
#   tests/tools/presets/bench-preset-test.sh [CMakePresets.json]
set -euo pipefail

PRESETS="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/CMakePresets.json}"

exec python3 - "$PRESETS" <<'PYTHON'
import json
import sys

# What may differ between the two presets.
ALLOWED_TO_DIFFER = {"name", "displayName", "description", "binaryDir", "inherits", "hidden"}
ALLOWED_VARIABLES_TO_DIFFER = {"VANTORA_BUILD_TESTS", "VANTORA_BUILD_BENCHMARKS"}

with open(sys.argv[1], encoding="utf-8") as source:
    presets = {preset["name"]: preset for preset in json.load(source)["configurePresets"]}


def resolved(name):
    """The preset's fields with those it inherits; an earlier parent wins over a later one."""
    preset = presets[name]
    parents = preset.get("inherits", [])
    if isinstance(parents, str):
        parents = [parents]
    fields, variables = {}, {}
    for parent in reversed(parents):
        parent_fields, parent_variables = resolved(parent)
        fields.update(parent_fields)
        variables.update(parent_variables)
    fields.update({key: value for key, value in preset.items() if key != "cacheVariables"})
    variables.update(preset.get("cacheVariables", {}))
    return fields, variables


app_fields, app_variables = resolved("app")
bench_fields, bench_variables = resolved("bench")
differences = []
for key in sorted((set(app_fields) | set(bench_fields)) - ALLOWED_TO_DIFFER):
    if app_fields.get(key) != bench_fields.get(key):
        differences.append(f"{key}: app {app_fields.get(key)!r}, bench {bench_fields.get(key)!r}")
for key in sorted((set(app_variables) | set(bench_variables)) - ALLOWED_VARIABLES_TO_DIFFER):
    if app_variables.get(key) != bench_variables.get(key):
        differences.append(f"{key}: app {app_variables.get(key)!r}, bench {bench_variables.get(key)!r}")
if bench_variables.get("VANTORA_BUILD_BENCHMARKS") != "ON":
    differences.append("VANTORA_BUILD_BENCHMARKS: bench must build the benchmarks")

if differences:
    print("The bench preset does not build as the app preset does:")
    print("\n".join("  " + line for line in differences))
    sys.exit(1)
print("The bench preset builds as the app preset does.")
PYTHON
