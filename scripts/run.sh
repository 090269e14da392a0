#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the application and starts it.
# Arguments are passed to the application.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
cmake --preset default
cmake --build --preset default --parallel "$(nproc)"

app=build/default/bin/VantoraApp
if [ -x "$app" ]; then
  exec "$app" "$@"
fi
# Until the application exists, run what exists: the test suites.
ctest --preset default --parallel "$(nproc)"
