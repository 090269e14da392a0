#!/usr/bin/env bash
# Fails when a compile line defines a macro whose value names the checkout or
# the build folder. ccache leaves definitions as they are, so every unit that
# gets one misses the cache in another clone of the same commit; such paths
# belong in a generated source (cmake/README.md). Prints each definition with
# one unit that gets it.
#
#   scripts/check-path-definitions.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SOURCE_DIR" >&2
  exit 2
fi

exec python3 - "$1" "$2" <<'PYTHON'
import json
import os
import re
import shlex
import sys

build, source = (os.path.realpath(p) for p in sys.argv[1:3])
commands = os.path.join(build, 'compile_commands.json')
try:
    with open(commands) as f:
        entries = json.load(f)
except (OSError, ValueError) as error:
    print(f'cannot read {commands}: {error}')
    sys.exit(1)

# A folder named by a value, not a longer name that starts with it.
folder = re.compile('(' + re.escape(source) + '|' + re.escape(build) + r')(?=[/"\\]|$)')

def definitions(args):
    for i, arg in enumerate(args):
        if arg == '-D' and i + 1 < len(args):
            yield args[i + 1]
        elif arg.startswith('-D') and len(arg) > 2:
            yield arg[2:]

found = {}
for entry in entries:
    args = entry['arguments'] if 'arguments' in entry else shlex.split(entry['command'])
    for definition in definitions(args):
        name, _, value = definition.partition('=')
        if folder.search(value):
            found.setdefault(name, (value, entry['file']))

for name, (value, unit) in sorted(found.items()):
    print(f'{name}={value}\n    on the compile line of {unit}')
sys.exit(1 if found else 0)
PYTHON
