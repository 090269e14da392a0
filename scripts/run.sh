#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the application and starts it.
# Arguments are passed to the application (a model file, optionally "noSavePath").
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
cmake --preset app
cmake --build --preset app --parallel "$(nproc)"

exec build/app/bin/VantoraApp "$@"
