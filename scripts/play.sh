#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it headless.
# Extra arguments go to `vostrand play` (see `vostrand play --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vostrand
exec ./build/default/vostrand play "$@"
