// The in-game HUD, as far as the shared code calls it. Only the entry points
// that pick-ups and the start-up root's back key use stand here; the HUD's
// screens, timer and level end are built on top of this class.
#pragma once

#include "engine/scene/component.h"

class HudScript : public engine::Behaviour<HudScript> {
 public:
  // Running totals of what pick-ups granted in this level.
  int cashPicked = 0;
  int healthPicked = 0;
  int timePicked = 0;
  // Set once the level has been won or lost.
  bool levelOver = false;
  // How often the menu action ran (the back key after the level end).
  int menuPressedCount = 0;

  void onCashPicked(int value) { cashPicked += value; }
  void onHealthPicked(int value) { healthPicked += value; }
  void onTimePicked(int value) { timePicked += value; }
  bool getLevelOver() const { return levelOver; }
  void OnMenuPressed() { ++menuPressedCount; }

  static void register_methods(engine::MethodTable<HudScript>& m) {
    m.add("OnMenuPressed", &HudScript::OnMenuPressed);
  }
};
