// A stat bar of the tank menu: where the vehicle's turret (damage), barrel,
// armour or engine stands between the vehicle's minimum and maximum, with an
// optional preview of one upgrade step further. The barrel fills inverted: a
// lower barrel value shows a longer bar. Vehicles past the tables leave the
// bar as it was.
#pragma once

#include <optional>

#include "core/stat_constants.h"
#include "engine/scene/ref.h"
#include "level_flow/filler_bar.h"

namespace engine {
class GameObject;
}

class TankUpgradesFillerBar : public engine::Behaviour<TankUpgradesFillerBar, FillerBar> {
 public:
  int attribute = 0;  // STATCONSTANTS::TANK_UPGRADES
  int selectedGun = 0;
  engine::Ref<engine::GameObject> UpgradeNextValueBar;
  float stepCount = 0;

  // The saved selection's range (the vehicle number itself indexes the tables).
  void loadValues();
  void loadValues(int selectedTank);
  void updateBar();
  void updateBar(int selectedTank);

  static float StepCountDamage(int index);
  static float StepCountZoom(int index);
  static float StepCountStability(int index);
  static float StepCountClipSize(int index);

  void awake() override;

 private:
  // Min and max of the attribute's tables at `index`; nothing past the tables.
  std::optional<std::pair<float, float>> range(int index) const;
  void refresh();
};
