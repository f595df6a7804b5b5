/*
 * Plants mines in concentric rings and tracks them in a grid of ring by position, where true means
 * planted. deployMines marks the cells and the recycle event clears them through onMineDestroyed.
 * mineInit sizes the grid from the saved level, so it has to run before deployMines, which start
 * sees to.
 */
#include "combat/power_mine_script.h"

#include <cmath>

#include "combat/mine_item_script.h"
#include "core/constants.h"
#include "core/object_pool.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void PowerMineScript::start() {
  mineInit();
  // Needs the rows mineInit has just set: 5 rings ask for 75 mines.
  if (minePrefab) ObjectPool::CreatePool(*minePrefab, rows * TOTAL_MINES);
}

void PowerMineScript::on_enable() {
  // A second enable without a disable keeps the one subscription, so a recycled mine is not
  // reported twice.
  if (token_) return;
  token_ = MineItemScript::OnMineRecycled.add([this](int r, int c) { onMineDestroyed(r, c); });
}

void PowerMineScript::on_disable() {
  if (token_) MineItemScript::OnMineRecycled.remove(token_);
  // Zero means not subscribed, so the further call from on_destroy finds nothing to remove.
  token_ = 0;
}

void PowerMineScript::mineInit() {
  plantedMinesList.clear();
  minePowerLevel = PreferenceManager::getMinesLevel();
  // Five rings from LV_AIRSTRIKE_3 up, otherwise one below LV_AIRSTRIKE_2 and three in between.
  if (minePowerLevel >= Constants::LV_AIRSTRIKE_3)
    rows = 5;
  else if (minePowerLevel < Constants::LV_AIRSTRIKE_2)
    rows = 1;
  else
    rows = 3;
  minesStatus.assign(static_cast<std::size_t>(rows),
                     std::vector<bool>(static_cast<std::size_t>(TOTAL_MINES), false));
  // 15 mines at 24 degrees make one full turn of 360.
  angleStep = 24;
}

void PowerMineScript::onMineDestroyed(int row, int col) {
  if (row < 0 || col < 0 || row >= static_cast<int>(minesStatus.size()) || col >= TOTAL_MINES)
    return;
  minesStatus[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = false;
}

void PowerMineScript::deployMines() {
  if (!player || !minePrefab) return;
  const engine::Vec3 p = player->transform().position();
  MINE_RADIUS = MINE_DEFAULT_RADIUS;
  float angle = 0;
  float ringDamage = BASE_MINE_DAMAGE;
  constexpr float kDegToRad = 3.14159265f / 180.0f;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < TOTAL_MINES; ++c) {
      std::vector<bool>::reference cell =
          minesStatus[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (!cell) {
        cell = true;
        mpX = p.x + MINE_RADIUS * std::cos(angle * kDegToRad);
        mpZ = p.z + MINE_RADIUS * std::sin(angle * kDegToRad);
        engine::GameObject* mine = ObjectPool::Spawn(*minePrefab);
        if (auto* item = mine ? mine->get<MineItemScript>() : nullptr) {
          // Ring 0 lies at radius 10 with damage 12 + level, ring 2 at radius 16 with 24 + level.
          item->onSpawn(r, c, ringDamage + static_cast<float>(minePowerLevel), {mpX, p.y, mpZ});
          plantedMinesList.emplace_back(item);
        }
      }
      // Advances past planted cells too, so a cell keeps its angle when only the gaps are filled.
      angle += angleStep;
    }
    MINE_RADIUS += MINE_POS_STEP;
    ringDamage += MINE_DAMAGE_STEP;
    // Half a step, 12 degrees, sets the next ring's mines between those of this one.
    angle += angleStep * 0.5f;
  }
}

void PowerMineScript::resetPower() {
  for (auto& ref : plantedMinesList) {
    MineItemScript* mine = ref.get();
    if (!mine || !mine->game_object().active_in_hierarchy()) continue;
    world().log().debug("simple recycle");
    mine->onSimpleRecycle();
  }
  // Must follow the loop, because it empties the list being walked; it also reads the level
  // afresh.
  mineInit();
}
