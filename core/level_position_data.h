// A guard's placement in a level definition: its object's pose is where the
// guard stands; the fields tune the guard the builder places there.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "level_content/bonus.h"

class LevelPositionData : public engine::Behaviour<LevelPositionData> {
 public:
  enum class PositionType { STANDING = 0, STANDINGANGRY = 1 };

  int prefabID = 0;
  PositionType type = PositionType::STANDING;
  float health = 10;
  float damage = 5;
  Bonus::BonusType dropType = Bonus::BonusType::NONE;
  int dropValue = 0;
  float dropIncPerc = 10;
  float runThreshold = 0;
  bool have_key = false;
  bool have_gift = false;
  bool have_gun = false;
  bool have_card = false;
  bool dropUniform = false;
  bool hasAlertAI = false;
  bool canReportToGuards = false;
  int aiID = -1;
  std::vector<int> guardsIDs;
  engine::Ref<engine::GameObject> targetCellposition;
  float ActivateAfter = 0;
  bool is_superMove_enemy = false;
  bool is_firing_enemy = true;
  bool is_TextureChangingEnemy = false;
  int TextureId = 0;
  bool is_freeze_onStart = false;
  float unfreezeTime = 7;
  bool is_relive_enemy = false;
  // The guard's default-animation settings, when the placement carries them.
  engine::Ref<engine::Component> AnimationState;
  bool is_Vampire = false;
  int batCount = 2;
  bool is_need_to_chase = false;
};
