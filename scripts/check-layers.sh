#!/usr/bin/env bash
# Fails when an #include breaks the layering: a lower library including a
# higher one, a cycle between the folders of one library, or a folder
# including one that its library's folder order puts above it. Prints each
# offending include line as file:line: text.
#
#   scripts/check-layers.sh [source-root]     (default: the checkout holding this script)
#
# The tables below are all there is to adjust when folders move.
set -euo pipefail

ROOT="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

exec python3 - "$ROOT" <<'PYTHON'
import os
import re
import sys

# --------------------------------------------------------------- tables

# Libraries, lowest first: name, folder, include prefix (#include <prefix/...>;
# None for one that is included by relative path only), level. A library may
# include only libraries of a lower level; two libraries on one level may not
# include each other.
LIBRARIES = [
    ("sdk",                   "sdk/roriruveru",            "roriruveru",            0),
    ("cli",                   "sdk/cli",                   None,                    1),
    ("bindings",              "sdk/bindings",              None,                    1),
    ("utilities",             "src/utilities",             "utilities",             1),
    ("model_editor",          "src/model_editor",          "model_editor",          2),
    ("shared_gui_components", "src/shared_gui_components", "shared_gui_components", 3),
    ("bimserver",             "src/bimserver",             "bimserver",             3),
    ("vantora_lib",           "src/vantora_lib",           "vantora_lib",           4),
    ("vantora_app",           "src/vantora_app",           "vantora_app",           5),
]

# The folders of every library must form no include cycle. Each first-level
# folder is one unit (files directly in the library's folder are the unit
# "."), except the folders named here, which are split by subfolder: every
# subfolder a unit of its own (None), or only those listed, the rest of the
# folder staying one unit under the folder's name.
SPLIT_FOLDERS = {
    "sdk": {
        "workflow": None,
        # The model's object classes (model/core and one folder per subsystem:
        # hvac, geometry, loads, ...) stay one unit: objects name each other
        # across subsystems (a zone its air loop, a loop its zones), and the
        # model's core makes, checks and removes objects of every kind. The
        # schema and store below them, and the translators and version steps
        # above them, are units of their own.
        "model": ["idd", "idf", "translators", "vtversion"],
    },
}

# The order of the folders of a library, lowest first, as docs/architecture.md
# gives it: a folder may include only folders of its own rank or below, and
# within one rank no folder may include one that includes it back. Each
# folder of a library listed here needs its place; add a new one at its rank.
TABS = ["constructions", "facility", "geometry", "hvac", "loads", "location", "measures", "refrigeration",
        "results", "run", "schedules", "simulation", "spaces"]
FOLDER_ORDER = {
    "sdk": [
        [".", "core"],
        ["workflow/http", "workflow/measure"],
        ["workflow/qmx"],
        ["workflow/filetypes"],
        ["model/idd"],
        ["model/idf"],
        ["model"],
        ["model/translators", "model/vtversion"],
        ["energyplus", "exchange"],
        ["idd"],
    ],
    "shared_gui_components": [
        ["."],
        ["widgets", "GraphicsItems"],
        ["items"],
        ["editors", "lists"],
        ["dropzones"],
        ["tabs", "measures"],
        ["grid", "library"],
    ],
    "vantora_lib": [
        [".", "pages", "maintab"],
        ["window"],
        ["document"],
        TABS,
        ["objectpane"],
        ["shell"],
    ],
}

# Folder includes a cycle may take anyway, as "library: from -> to". Each entry
# is a debt: remove it once the include is gone (the check fails on an entry
# that matches no include). CHECK_LAYERS_ALLOWANCES=none checks without them.
ALLOWED_FOLDER_INCLUDES = set()

if os.environ.get("CHECK_LAYERS_ALLOWANCES") == "none":
    ALLOWED_FOLDER_INCLUDES = set()

SOURCE_SUFFIXES = (".hpp", ".cpp", ".h", ".hxx", ".cxx", ".cc", ".ipp", ".tpp", ".inl")

# --------------------------------------------------------------- scan

root = os.path.abspath(sys.argv[1])
include_re = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
by_prefix = {prefix: (name, level) for name, _, prefix, level in LIBRARIES if prefix}
lib_dirs = [(os.path.join(root, folder), name, level) for name, folder, _, level in LIBRARIES]


def library_of_path(path):
    for folder, name, level in lib_dirs:
        if path == folder or path.startswith(folder + os.sep):
            return name, level, folder
    return None


def unit_of(library, relative):
    parts = relative.split("/")
    if len(parts) == 1:
        return "."
    split = SPLIT_FOLDERS.get(library, {})
    if parts[0] in split and len(parts) > 2:
        listed = split[parts[0]]
        if listed is None or parts[1] in listed:
            return parts[0] + "/" + parts[1]
    return parts[0]


def resolve(including_file, bracket, target):
    """(library, level, path inside the library) of an include; None for a foreign header."""
    if bracket == '"':
        candidate = os.path.normpath(os.path.join(os.path.dirname(including_file), target))
        if os.path.exists(candidate):
            found = library_of_path(candidate)
            if found:
                name, level, folder = found
                return name, level, os.path.relpath(candidate, folder).replace(os.sep, "/")
    first, _, rest = target.partition("/")
    if rest and first in by_prefix:
        name, level = by_prefix[first]
        return name, level, rest
    return None


violations = []
edges = {}  # library -> {(from unit, to unit): [include lines]}
units = {}  # library -> the units its sources lie in

for folder, library, level in lib_dirs:
    if not os.path.isdir(folder):
        violations.append(f"{os.path.relpath(folder, root)}: library folder missing (adjust LIBRARIES)")
        continue
    for directory, _, files in os.walk(folder):
        for file_name in files:
            if not file_name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(directory, file_name)
            shown = os.path.relpath(path, root)
            from_unit = unit_of(library, os.path.relpath(path, folder).replace(os.sep, "/"))
            units.setdefault(library, set()).add(from_unit)
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    if "include" not in line:
                        continue
                    match = include_re.match(line)
                    if not match:
                        continue
                    target = resolve(path, match.group(1), match.group(2))
                    if target is None:
                        continue
                    to_library, to_level, relative = target
                    where = f"{shown}:{number}: {line.strip()}"
                    if to_library != library:
                        if to_level >= level:
                            violations.append(f"{where}   ({library} may not include {to_library})")
                        continue
                    to_unit = unit_of(library, relative)
                    if to_unit != from_unit:
                        edges.setdefault(library, {}).setdefault((from_unit, to_unit), []).append(where)


def cycles(graph_edges):
    """Strongly connected components with more than one unit (Tarjan)."""
    graph = {}
    for a, b in graph_edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        work = [(node, iter(sorted(graph[node])))]
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        while work:
            current, successors = work[-1]
            advanced = False
            for nxt in successors:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter[0]
                    counter[0] += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(graph[nxt]))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[current] = min(low[current], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[current])
            if low[current] == index[current]:
                component = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.add(member)
                    if member == current:
                        break
                if len(component) > 1:
                    found.append(component)

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


unused_allowances = set(ALLOWED_FOLDER_INCLUDES)
for library, library_edges in sorted(edges.items()):
    kept = {}
    for (a, b), lines in library_edges.items():
        key = f"{library}: {a} -> {b}"
        if key in ALLOWED_FOLDER_INCLUDES:
            unused_allowances.discard(key)
            continue
        kept[(a, b)] = lines
    for component in cycles(kept):
        violations.append(f"{library}: folders {', '.join(sorted(component))} include each other:")
        for (a, b), lines in sorted(kept.items()):
            if a in component and b in component:
                violations.append(f"  {a} -> {b}")
                violations.extend("    " + line for line in lines)

for library, order in sorted(FOLDER_ORDER.items()):
    rank = {unit: position for position, rank_units in enumerate(order) for unit in rank_units}
    for unit in sorted(units.get(library, set()) - set(rank)):
        violations.append(f"{library}: folder {unit} has no place in FOLDER_ORDER; add it at its rank")
    for (a, b), lines in sorted(edges.get(library, {}).items()):
        if f"{library}: {a} -> {b}" in ALLOWED_FOLDER_INCLUDES:
            unused_allowances.discard(f"{library}: {a} -> {b}")
            continue
        if a in rank and b in rank and rank[b] > rank[a]:
            violations.append(f"{library}: {a} may not include {b}, which FOLDER_ORDER puts above it:")
            violations.extend("    " + line for line in lines)

for key in sorted(unused_allowances):
    violations.append(f"{key}: allowed in ALLOWED_FOLDER_INCLUDES but no longer included; remove the entry")

if violations:
    print("Layer check failed:")
    print("\n".join(violations))
    sys.exit(1)
print("Layer check passed.")
PYTHON
