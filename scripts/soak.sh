#!/usr/bin/env bash
# Plays survival under the autopilot for a long stretch of game time in the
# sanitizer build, as fast as the machine goes, and checks that the live
# objects and routines stay flat. A sanitizer report or a leak fails it.
# Usage: scripts/soak.sh [game seconds]   (default: 3600, an hour)
# JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
bash scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "${JOBS:-$(nproc)}" --target test_app
VOSTRAND_SOAK_SECONDS=$seconds build/asan/test_app --gtest_filter='SurvivalSoak.*'
