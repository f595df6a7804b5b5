#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it headless.
# Extra arguments go to `vostrand play` (see `vostrand play --help`); without
# any, the autopilot plays from the start-up screens through three levels.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vostrand
[ $# -eq 0 ] && set -- --autopilot --levels 3 --events
exec ./build/default/vostrand play "$@"
