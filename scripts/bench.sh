#!/usr/bin/env bash
# Builds the benchmarks and prints one table: each measure, our figure, the
# raw library baseline measured in the same process, their ratio and the goal.
# Figures are medians of the repetitions; noise between processes on a busy
# machine is large, so compare within one table, not across runs.
# Usage: scripts/bench.sh [repetitions]   (default 3)
set -euo pipefail
cd "$(dirname "$0")/.."
reps="${1:-3}"
jobs=$(($(nproc) < 4 ? $(nproc) : 4))
cmake --preset default >/dev/null
cmake --build build/default -j "$jobs" --target vostrand_bench >/dev/null
csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
# One run per family: the CSV's columns (its counters) are those of the first
# family it meets.
for family in BM_GuardsWithBrains BM_FiringGuards BM_GunlessGuards BM_LevelFrame 'BM_LevelBuild/' BM_LevelBuildBaking BM_Campaign BM_GuideArrows BM_Hazards BM_GiftBelt BM_StolenGoodsAlert BM_SurvivalFrame; do
  build/default/vostrand_bench --benchmark_filter="^$family" \
    --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >>"$csv"
done

# Each family's CSV starts with a header row naming its columns.
awk -F, '
  $1 == "name" { delete col; for (i = 1; i <= NF; i++) { c = $i; gsub(/"/, "", c); col[c] = i }; next }
  $1 !~ /_median"?$/ { next }
  {
    name = $col["name"]; gsub(/"/, "", name); sub(/_median$/, "", name)
    t = $col["real_time"]; unit = $col["time_unit"]; gsub(/"/, "", unit)
    raw = ("raw_total_us" in col) ? $col["raw_total_us"] : ""
    split(name, part, "/"); arg = part[2]
    if (name ~ /^BM_GuardsWithBrains/) {
      goal = arg == 200 ? "< 1000 us" : (arg == 50 ? "< 250 us" : "-")
      row(arg " guards on patrol, frame", t " " unit, raw " us", raw > 0 ? t / raw : "", goal)
      naive = $col["naive_total_us"]
      row(arg " guards, against the naive baseline", t " " unit, naive " us",
          naive > 0 ? t / naive : "", "-")
      guards[arg] = t; guards_raw[arg] = raw
    } else if (name ~ /^BM_FiringGuards/) {
      firing[arg] = t; firing_unit = unit
      if ("rounds_per_guard" in col) rounds[arg] = $col["rounds_per_guard"]
    } else if (name ~ /^BM_GunlessGuards/) {
      gunless[arg] = t
    } else if (name ~ /^BM_LevelFrameWalking/) {
      walk[arg] = t; walk_unit = unit
    } else if (name ~ /^BM_LevelFrame/) {
      row("level " arg " frame (6 guards)", t " " unit, raw " us", raw > 0 ? t / raw : "", "-")
      stand[arg] = t
    } else if (name ~ /^BM_LevelBuildBaking/) {
      row("level " arg " build, baking", t " " unit, "-", "", "-")
    } else if (name ~ /^BM_LevelBuild/) {
      row("level " arg " build, bake from cache", t " " unit, "-", "", arg == 1 ? "< 20 ms" : "-")
    } else if (name ~ /^BM_GuideArrows/) {
      ours = $col["arrows_us"]; base = $col["raw_paths_us"]
      row(arg " guide arrows, their pass a frame", ours " us", base " us", base > 0 ? ours / base : "", "-")
    } else if (name ~ /^BM_Hazards/) {
      hazards[arg] = t; hazards_unit = unit
      if (arg > 0 && (0 in hazards))
        row(arg " hazards, frame (bare yard beside)", t " " unit, hazards[0] " " unit, "", "-")
    } else if (name ~ /^BM_GiftBelt/) {
      row(arg " gifts on the belt, its share of a frame", $col["belt_us"] " us", "-", "", "-")
    } else if (name ~ /^BM_StolenGoodsAlert/) {
      # Beside the frame of as many guards on patrol, from the first family.
      row(arg " guards told by stolen goods, frame", t " " unit, guards[arg] " " unit,
          guards[arg] > 0 ? t / guards[arg] : "", "-")
      row(arg " guards told by stolen goods, their share", $col["alert_us"] " us", "-", "", "-")
    } else if (name ~ /^BM_SurvivalFrame/) {
      row("survival frame, 16 guards at the hero", t " " unit, raw " us", raw > 0 ? t / raw : "", "-")
    } else if (name ~ /^BM_Campaign/) {
      row("campaign, game s per wall s", $col["game_s_per_wall_s"], "-", "", ">= 500")
      row("campaign replay, game s per wall s", $col["replay_game_s_per_wall_s"], "-", "", "-")
      row("campaign, autopilot share of wall time", $col["autopilot_share"], "-", "", "-")
    }
  }
  END {
    if ((200 in guards) && (1000 in guards))
      row("guards 200 to 1000, growth of the frame", sprintf("%.2fx", guards[1000] / guards[200]),
          sprintf("%.2fx", guards_raw[1000] / guards_raw[200]), "", "<= 5.5x")
    split("10 50 200", counts, " ")
    for (k = 1; k in counts; k++) {
      n = counts[k]
      if ((n in firing) && (n in gunless))
        row(n " firing guards, frame (gunless beside)", firing[n] " " firing_unit,
            gunless[n] " " firing_unit, firing[n] / gunless[n], "-")
    }
    # What the firing cases hold constant: the rounds in flight a guard.
    for (k = 1; k in counts; k++)
      if (counts[k] in rounds)
        row(counts[k] " firing guards, rounds in flight a guard", rounds[counts[k]], "-", "", "-")
    if ((50 in firing) && (200 in firing) && (50 in gunless) && (200 in gunless))
      row("firing guards 50 to 200, growth of the frame", sprintf("%.2fx", firing[200] / firing[50]),
          sprintf("%.2fx", gunless[200] / gunless[50]), "", "4x")
    if ((10 in hazards) && (50 in hazards))
      row("hazards 10 to 50, growth of the frame", sprintf("%.2fx", hazards[50] / hazards[10]), "-",
          "", "5x")
    if ((50 in hazards) && (200 in hazards))
      row("hazards 50 to 200, growth of the frame", sprintf("%.2fx", hazards[200] / hazards[50]), "-",
          "", "4x")
    for (l in walk)
      if (l in stand)
        row("level " l " frame, hero walking / standing", walk[l] " " walk_unit,
            stand[l] " " walk_unit, walk[l] / stand[l], "<= 1.5")
  }
  function row(m, ours, base, ratio, goal) {
    if (ratio != "") ratio = sprintf("%.2f", ratio)
    printf "| %-44s | %14s | %14s | %6s | %10s |\n", m, ours, base, ratio, goal
  }
  BEGIN {
    printf "| %-44s | %14s | %14s | %6s | %10s |\n", "measure", "ours", "baseline", "ratio", "goal"
    printf "|%s|%s|%s|%s|%s|\n", "----------------------------------------------", \
      "----------------", "----------------", "--------", "------------"
  }
' "$csv"
