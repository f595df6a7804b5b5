#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# Usage: scripts/test.sh [preset...]   (presets: default, asan, fuzz; default: default)
# The fuzz preset builds the readers' fuzz targets and runs each for a bounded
# time (scripts/fuzz.sh). JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(default)
jobs=${JOBS:-$(nproc)}
for preset in "${presets[@]}"; do
  echo "== $preset =="
  if [ "$preset" = fuzz ]; then
    JOBS=$jobs bash scripts/fuzz.sh
    continue
  fi
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset"
done
