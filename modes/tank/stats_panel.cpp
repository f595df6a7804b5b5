/*
 * Each call goes on to every bar in turn, with empty slots skipped; start loads ranges only, and
 * the two updates redraw.
 */
#include "modes/tank/stats_panel.h"

#include "modes/tank/tank_upgrades_filler_bar.h"

void StatsPanel::start() {
  for (const auto& bar : attributeStatsFiller)
    if (bar) bar->loadValues();
}

void StatsPanel::updateFillerScales() {
  for (const auto& bar : attributeStatsFiller)
    if (bar) bar->updateBar();
}

void StatsPanel::updateFillerScales(int index) {
  for (const auto& bar : attributeStatsFiller)
    if (bar) bar->updateBar(index);
}
