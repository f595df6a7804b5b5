/*
 * Looks up the lowest and highest value of one attribute for a vehicle and draws the bar between
 * them. Loading fills `min` and `max`, refresh then has the base class draw, and the overloads
 * that take a vehicle also work out the step used by the preview. An attribute or vehicle outside
 * the tables yields no range, and the old values stay.
 */
#include "modes/tank/tank_upgrades_filler_bar.h"

#include <cmath>

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"

namespace {
using U = STATCONSTANTS::TANK_UPGRADES;
using S = STATCONSTANTS;

// Both tables must have an entry at `index`; one alone gives nothing, so a bar never mixes a new
// minimum with an old maximum.
template <class A, class B>
std::optional<std::pair<float, float>> pair_at(const A& lo, const B& hi, int index) {
  auto a = S::at(lo, index);
  auto b = S::at(hi, index);
  if (!a || !b) return std::nullopt;
  return std::pair<float, float>{static_cast<float>(*a), static_cast<float>(*b)};
}
}  // namespace

std::optional<std::pair<float, float>> TankUpgradesFillerBar::range(int index) const {
  switch (static_cast<U>(attribute)) {
    case U::TURRET:
      return pair_at(S::GunMinDamage, S::GunMaxDamage, index);
    case U::BARREL:
      return pair_at(S::GunMinBarrel, S::GunMaxBarrel, index);
    case U::ARMOR:
      return pair_at(S::GunMinArmor, S::GunMaxArmor, index);
    case U::ENGINE:
      return pair_at(S::GunMinEngine, S::GunMaxEngine, index);
  }
  return std::nullopt;
}

// The division is done before the cast, so the remainder is lost: a spread of 40 gives a step of
// 4.
float TankUpgradesFillerBar::StepCountDamage(int index) {
  auto lo = S::at(S::GunMinDamage, index), hi = S::at(S::GunMaxDamage, index);
  return lo && hi ? static_cast<float>((*hi - *lo) / 9) : 0.0f;  // whole numbers
}
float TankUpgradesFillerBar::StepCountZoom(int index) {
  auto lo = S::at(S::GunMinBarrel, index), hi = S::at(S::GunMaxBarrel, index);
  return lo && hi ? (*hi - *lo) / 9 : 0.0f;
}
// Here the cast comes first and the fraction survives: a spread of 40 gives about 4.44.
float TankUpgradesFillerBar::StepCountStability(int index) {
  auto lo = S::at(S::GunMinArmor, index), hi = S::at(S::GunMaxArmor, index);
  return lo && hi ? static_cast<float>(*hi - *lo) / 9 : 0.0f;
}
float TankUpgradesFillerBar::StepCountClipSize(int index) {
  auto lo = S::at(S::GunMinEngine, index), hi = S::at(S::GunMaxEngine, index);
  return lo && hi ? (*hi - *lo) / 9 : 0.0f;
}

void TankUpgradesFillerBar::awake() {
  loadValues();
}

// Leaves `stepCount` alone; only the overload with a vehicle sets it.
void TankUpgradesFillerBar::loadValues() {
  if (attribute < 0 || attribute > 3) return;
  if (auto r = range(PreferenceManager::getSelectedGun())) {
    min = r->first;
    max = r->second;
  }
}

void TankUpgradesFillerBar::loadValues(int selectedTank) {
  if (attribute < 0 || attribute > 3) return;
  auto r = range(selectedTank);
  if (!r) return;  // a vehicle past the tables leaves the bar as it was
  min = r->first;
  max = r->second;
  switch (static_cast<U>(attribute)) {
    case U::TURRET:
      stepCount = StepCountDamage(selectedTank);
      break;
    case U::BARREL:
      stepCount = StepCountZoom(selectedTank);
      break;
    case U::ARMOR:
      stepCount = StepCountStability(selectedTank);
      break;
    case U::ENGINE:
      stepCount = StepCountClipSize(selectedTank);
      break;
  }
}

// The base class has to be named: an unqualified updateBar() would come back here without end, and
// updateBar(true) would pick the int overload as vehicle 1.
void TankUpgradesFillerBar::refresh() {
  if (static_cast<U>(attribute) == U::BARREL)
    FillerBar::updateBar(true);
  else
    FillerBar::updateBar();
}

void TankUpgradesFillerBar::updateBar() {
  loadValues();
  refresh();
}

void TankUpgradesFillerBar::updateBar(int selectedTank) {
  if (attribute < 0 || attribute > 3 || !range(selectedTank)) return;
  loadValues(selectedTank);
  refresh();
  engine::GameObject* preview = UpgradeNextValueBar.get();
  // A range of zero width would divide by zero below.
  if (!preview || max - min == 0) return;
  float f;
  // An upgrade lowers the barrel value, so the step is subtracted and the share inverted. With min
  // 2, max 5, value 4 and step 0.5 the share is 1.5 / 3, and the preview is 0.5 long.
  if (static_cast<U>(attribute) == U::BARREL)
    f = 1 - engine::mathf::clamp01((value - stepCount - min) / (max - min));
  else
    f = engine::mathf::clamp01((value + stepCount - min) / (max - min));
  engine::Vec3 own = transform().local_scale();
  preview->transform().set_local_scale({f, own.y, own.z});
}
