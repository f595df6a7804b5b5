#include "enemies/cool_down.h"

#include <algorithm>

#include "combat/health_controller.h"
#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "enemies/cool_down_enemy_script.h"
#include "enemies/level_state.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

void showObject(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->set_active(on);
}

void showText(const engine::Ref<engine::Text>& t, bool on) {
  if (t) t->game_object().set_active(on);
}

// The guard behind a sensor still presses the hero while it lives. A frozen
// guard standing inside presses too (the freeze stops its brain, not the
// meter), and a punch's hit reaction (hudOverride) is no stand-down.
bool guardActive(const CoolDownEnemyScript& sensor) {
  if (sensor.isDead) return false;
  if (HealthController* hc = sensor.EnemyHC.get(); hc && (hc->isDead() || hc->isEnemyDead))
    return false;
  if (AIController* ai = sensor.EnemyAI.get(); ai && ai->isDead) return false;
  return true;
}

}  // namespace

void CoolDown::start() {
  if (!col) col = game_object().get<engine::SphereCollider>();
  if (col) col->radius = DetectionRange;
  start_routine(deadEnemiesLoop());
}

void CoolDown::on_trigger_enter(engine::Collider& other) {
  auto& obj = other.game_object();
  if (!obj.compare_tag(Constants::TAGS::CoolDownEnemy)) return;
  auto* sensor = obj.get<CoolDownEnemyScript>();
  if (!sensor) return;
  AIController* ai = sensor->EnemyAI.get();
  HealthController* hc = sensor->EnemyHC.get();
  if (!ai || !hc || !ai->isAlert || hc->isInCircle || hc->isEnemyDead) return;
  if (std::find(AlertEnemiesIDs.begin(), AlertEnemiesIDs.end(), sensor->ENEMY_ID) !=
      AlertEnemiesIDs.end())
    return;
  hc->isInCircle = true;
  AlertEnemiesIDs.push_back(sensor->ENEMY_ID);
  AlertEnemies.emplace_back(sensor);
  TempUp_fn();
}

void CoolDown::on_trigger_exit(engine::Collider& other) {
  auto& obj = other.game_object();
  if (!obj.compare_tag(Constants::TAGS::CoolDownEnemy)) return;
  auto* sensor = obj.get<CoolDownEnemyScript>();
  if (!sensor) return;
  AIController* ai = sensor->EnemyAI.get();
  HealthController* hc = sensor->EnemyHC.get();
  if (ai && hc && ai->isAlert && hc->isInCircle && !hc->isEnemyDead) {
    auto it = std::find(AlertEnemiesIDs.begin(), AlertEnemiesIDs.end(), sensor->ENEMY_ID);
    if (it != AlertEnemiesIDs.end()) {
      const auto index = it - AlertEnemiesIDs.begin();
      AlertEnemiesIDs.erase(it);
      if (index < static_cast<long>(AlertEnemies.size()))
        AlertEnemies.erase(AlertEnemies.begin() + index);
    }
    Constants::EnemiesInRadius = std::max(0, Constants::EnemiesInRadius - 1);
  }
  if (hc) hc->isInCircle = false;
}

void CoolDown::TempUp_fn() {
  Constants::EnemiesInRadius += 1;
  if (!isHeatingUp) {
    isHeatingUp = true;
    start_routine(heatingLoop());
  }
}

bool CoolDown::levelRunning() const {
  return levelStillRunning(world());
}

engine::Routine CoolDown::heatingLoop() {
  while (isHeatingUp && Constants::EnemiesInRadius > 0 && !isPlayerDied &&
         !Constants::isLevelComplete) {
    co_await engine::wait_seconds(1);
    // After the wait the level may have ended, the guards left, or every
    // counted guard fallen: then this second adds no heat.
    // Only a listed guard presses: a firing guard's sight counts it twice and
    // leaving takes back one count, so the counter can outlast every listed
    // guard until the dead-guard sweep clears it, and that leftover must
    // neither add heat nor hold off the cooling.
    if (!levelRunning() || Constants::EnemiesInRadius <= 0 || AlertEnemies.empty()) break;
    bool pressed = false;
    for (auto& s : AlertEnemies) pressed |= s && guardActive(*s);
    if (!pressed) continue;
    TempUp(PerSecInc);
  }
  if (isPlayerDied || isTempDownWorking) co_return;
  isTempDownWorking = true;
  isHeatingUp = false;
  start_routine(coolingLoop());
}

engine::Routine CoolDown::coolingLoop() {
  for (float waited = 0; waited < HeatDownTime && !isHeatingUp; waited += 1)
    co_await engine::wait_seconds(1);
  while (!isHeatingUp && CurrentHeatLevel > 1) {
    co_await engine::wait_seconds(1);
    TempDown(PerSecDec);
  }
  isTempDownWorking = false;
  showText(BustedMessage, false);
  showText(CoolDownMessage, false);
  showObject(BGBar, false);
}

void CoolDown::TempUp(float amount) {
  CurrentHeatLevel += amount;
  if (CurrentHeatLevel >= HeatLimit) {
    isPlayerDied = true;
    HealthController* hero = nullptr;
    if (player) hero = player->get<HealthController>();
    if (!hero) hero = game_object().get_in_parent<HealthController>();
    if (hero) hero->getHitWithDamage(100, 0, 1);
  }
  showText(BustedMessage, true);
  showText(CoolDownMessage, false);
  showObject(BGBar, true);
  drawBar(true);
}

void CoolDown::TempDown(float amount) {
  CurrentHeatLevel = std::max(CurrentHeatLevel - amount, 0.0f);
  showText(BustedMessage, false);
  showText(CoolDownMessage, true);
  drawBar(false);
  if (CurrentHeatLevel < 0.4f * HeatLimit) showObject(RedScreen, false);
}

void CoolDown::drawBar(bool rising) {
  const float ratio = HeatLimit > 0 ? CurrentHeatLevel / HeatLimit : 0;
  for (auto& b : HeatBlocks)
    if (b) b->set_enabled(false);
  for (auto& b : CoolBlocks)
    if (b) b->set_enabled(false);
  auto& bar = rising ? HeatBlocks : CoolBlocks;
  const int count = std::min(static_cast<int>(ratio * static_cast<float>(bar.size()) + 0.5f),
                             static_cast<int>(bar.size()));
  if (rising && count > 0.4f * static_cast<float>(HeatBlocks.size()) && RedScreen &&
      !RedScreen->active_self())
    RedScreen->set_active(true);
  for (int i = 0; i < count; ++i)
    if (bar[i]) bar[i]->set_enabled(true);
}

engine::Routine CoolDown::deadEnemiesLoop() {
  for (bool first = true;; first = false) {
    if (!first) {
      for (std::size_t i = 0; i < AlertEnemies.size() && i < AlertEnemiesIDs.size(); ++i) {
        // A destroyed guard's sensor reads empty: it is as dead as a flagged one.
        CoolDownEnemyScript* s = AlertEnemies[i].get();
        if (!s || (s->isDead && s->ENEMY_ID == AlertEnemiesIDs[i])) {
          AlertEnemiesIDs.erase(AlertEnemiesIDs.begin() + static_cast<long>(i));
          AlertEnemies.erase(AlertEnemies.begin() + static_cast<long>(i));
        }
      }
    }
    if (AlertEnemies.empty() && AlertEnemiesIDs.empty()) {
      Constants::EnemiesInRadius = 0;
      isHeatingUp = false;
      isPlayerDied = false;
    }
    co_await engine::wait_seconds(1);
  }
}
