#!/usr/bin/env bash
# Builds the readers' fuzz targets (clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time on a copy of its
# seeds and past findings. A crash, a sanitizer report, a leak or an input that
# hangs fails the run; the input is left in build/fuzz/findings/<target>/.
# Usage: scripts/fuzz.sh [seconds per target]   (default: 25, a few minutes in all)
# JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}
targets=(level_definition settings run_record input_script catalogue promo_record prefs_open)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

work=build/fuzz/work
findings=build/fuzz/findings
rm -rf "$work" "$findings"
failed=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t" "$findings/$t"
  cp fuzz/corpus/"$t"/* "$work/$t"/
  if [ -d fuzz/regressions/"$t" ]; then cp fuzz/regressions/"$t"/* "$work/$t"/; fi
  echo "== fuzz $t: $seconds s =="
  if build/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/$t/" -print_final_stats=1 "$work/$t" >"$findings/$t.log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$findings/$t.log" || true
  else
    tail -n 60 "$findings/$t.log"
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $findings/)"
  exit 1
fi
echo "fuzzing: no faults in ${#targets[@]} targets"
