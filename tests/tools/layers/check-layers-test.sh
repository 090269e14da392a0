#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small source trees: a clean one passes, and
# each kind of fault fails with its include line named.
set -uo pipefail

CHECK="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/scripts/check-layers.sh"
# The trees here hold none of the checkout's folders that the script excuses.
export CHECK_LAYERS_ALLOWANCES=none
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0

# A tree holding every library folder the check knows, each with one file.
fresh_tree() {
  rm -rf "$WORK/tree"
  for folder in sdk/roriruveru sdk/cli sdk/bindings src/utilities src/model_editor src/shared_gui_components src/bimserver \
    src/vantora_lib src/vantora_app; do
    mkdir -p "$WORK/tree/$folder"
    echo "// empty" >"$WORK/tree/$folder/Empty.hpp"
  done
}

# write FILE LINE...: FILE under the tree, one include line per argument.
write() {
  local file="$WORK/tree/$1"
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >"$file"
}

# expect pass|fail NAME [TEXT...]: runs the check; each TEXT must be in its output.
expect() {
  local want="$1" name="$2"
  shift 2
  local output rc
  output="$(bash "$CHECK" "$WORK/tree" 2>&1)"
  rc=$?
  if [[ "$want" == pass && $rc -ne 0 ]] || [[ "$want" == fail && $rc -eq 0 ]]; then
    echo "FAILED: $name: expected $want, got exit $rc"
    echo "$output"
    failures=$((failures + 1))
    return
  fi
  for text in "$@"; do
    if ! grep -qF -- "$text" <<<"$output"; then
      echo "FAILED: $name: output lacks: $text"
      echo "$output"
      failures=$((failures + 1))
    fi
  done
}

fresh_tree
write src/vantora_lib/document/Doc.hpp '#include <roriruveru/model/Model.hpp>'
write src/vantora_lib/hvac/Tab.cpp '#include <vantora_lib/document/Doc.hpp>' '#include <shared_gui_components/X.hpp>'
write src/vantora_lib/shell/Shell.cpp '#include <vantora_lib/hvac/Tab.hpp>' '#include "../document/Doc.hpp"'
write sdk/roriruveru/model/hvac/Loop.hpp '#include <roriruveru/model/Model.hpp>' '#include <roriruveru/core/Path.hpp>'
expect pass "layered tree"

fresh_tree
write src/vantora_lib/document/Doc.cpp '#include <vantora_lib/hvac/Tab.hpp>'
write src/vantora_lib/hvac/Tab.cpp '#include <vantora_lib/document/Doc.hpp>'
expect fail "two folders including each other" "folders document, hvac include each other" \
  "src/vantora_lib/document/Doc.cpp:1: #include <vantora_lib/hvac/Tab.hpp>" \
  "src/vantora_lib/hvac/Tab.cpp:1: #include <vantora_lib/document/Doc.hpp>"

fresh_tree
write src/vantora_lib/a/A.cpp '#include <vantora_lib/b/B.hpp>'
write src/vantora_lib/b/B.cpp '#include "../c/C.hpp"'
write src/vantora_lib/c/C.hpp '#include <vantora_lib/a/A.hpp>'
expect fail "three folders in a ring, one by a relative include" "folders a, b, c include each other" \
  'src/vantora_lib/b/B.cpp:1: #include "../c/C.hpp"'

fresh_tree
write sdk/roriruveru/model/hvac/Loop.cpp '#include <roriruveru/model/geometry/Space.hpp>'
write sdk/roriruveru/model/geometry/Space.cpp '#include <roriruveru/model/hvac/Loop.hpp>'
expect pass "model subsystems naming each other"

fresh_tree
write sdk/roriruveru/workflow/Step.cpp '#include <roriruveru/model/core/Model.hpp>'
write sdk/roriruveru/model/core/Model.cpp '#include <roriruveru/workflow/Step.hpp>'
expect fail "two SDK folders including each other" "folders model, workflow include each other"

fresh_tree
write src/shared_gui_components/lists/VTListView.cpp '#include "shared_gui_components/items/VTItem.hpp"'
write src/shared_gui_components/items/VTItem.cpp '#include <shared_gui_components/lists/VTListView.hpp>'
write src/model_editor/library/Library.cpp '#include <model_editor/platform/Platform.hpp>'
write src/model_editor/platform/Platform.cpp '#include <model_editor/library/Library.hpp>'
expect fail "two folders of any library including each other" \
  "shared_gui_components: folders items, lists include each other" \
  "model_editor: folders library, platform include each other"

fresh_tree
write src/vantora_lib/document/Doc.cpp '#include <vantora_lib/simulation/SimulationTab.hpp>'
write src/shared_gui_components/items/VTItem.cpp '#include <shared_gui_components/measures/MeasureBadge.hpp>'
expect fail "a folder including one the folder order puts above it" \
  "vantora_lib: document may not include simulation, which FOLDER_ORDER puts above it" \
  "src/vantora_lib/document/Doc.cpp:1: #include <vantora_lib/simulation/SimulationTab.hpp>" \
  "shared_gui_components: items may not include measures"

fresh_tree
write src/vantora_lib/newtab/Tab.cpp '#include <vantora_lib/document/Doc.hpp>'
expect fail "a folder the order does not place" "vantora_lib: folder newtab has no place in FOLDER_ORDER"

fresh_tree
write sdk/roriruveru/workflow/filetypes/WorkflowJSON.cpp '#include <roriruveru/workflow/qmx/QMXMeasure.hpp>'
write sdk/roriruveru/workflow/qmx/QMXMeasure.cpp '#include <roriruveru/workflow/filetypes/FileHelpers.hpp>'
write sdk/roriruveru/model/core/Model.cpp '#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>'
expect fail "two folders of the SDK's workflow part including each other" \
  "sdk: folders workflow/filetypes, workflow/qmx include each other"

fresh_tree
write sdk/roriruveru/model/idf/Workspace.cpp '#include <roriruveru/model/core/Model.hpp>'
write sdk/roriruveru/model/hvac/Loop.cpp '#include <roriruveru/model/idf/Workspace.hpp>'
expect fail "the object store including the model's objects" "sdk: folders model, model/idf include each other" \
  "sdk/roriruveru/model/idf/Workspace.cpp:1: #include <roriruveru/model/core/Model.hpp>"

fresh_tree
write sdk/cli/Runner.cpp '#include <utilities/Paths.hpp>' '#include <roriruveru/model/core/Model.hpp>'
expect fail "the command-line tool including a Qt library" "cli may not include utilities"

fresh_tree
write src/model_editor/Gadget.cpp '#include <vantora_lib/document/VTDocument.hpp>'
expect fail "a lower library including a higher one" \
  "src/model_editor/Gadget.cpp:1: #include <vantora_lib/document/VTDocument.hpp>" "model_editor may not include vantora_lib"

fresh_tree
write src/bimserver/Import.cpp '#include <shared_gui_components/VTItem.hpp>'
expect fail "a library including one on its own level" "bimserver may not include shared_gui_components"

fresh_tree
write sdk/roriruveru/model/Model.cpp '#include "../../../src/model_editor/Gadget.hpp"'
write src/model_editor/Gadget.hpp '// gadget'
expect fail "the SDK reaching a higher library by a relative path" "sdk may not include model_editor"

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "All layer check cases passed."
