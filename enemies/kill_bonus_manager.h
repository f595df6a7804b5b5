// The death hub of a gameplay scene (tag "KillBonusManager"). It listens to
// the deaths of guards and bystanders; for a guard it drops the carried bonus,
// counts and reports the kill, and plays the death sequence: the guard stands
// down, falls, bleeds, drops its items 2 s later and is removed at 7 s, or
// rises again when it is a reborn guard. Every character is hooked at most
// once, so no death counts, reports or drops twice.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine
class HudScript_old;

class KillBonusManager : public engine::Behaviour<KillBonusManager> {
 public:
  // Templates, set in the scene; each drop checks its own.
  engine::Ref<engine::GameObject> gift1, gift2, gift3;
  engine::Ref<engine::GameObject> key, card;
  engine::Ref<engine::GameObject> Knight;
  engine::Ref<engine::GameObject> Cyclone;
  engine::Ref<engine::GameObject> HolyEffect;
  engine::Ref<engine::GameObject> Gun, Uniform;
  std::vector<engine::Ref<engine::GameObject>> KillObjects;  // the last tag search
  engine::Ref<HudScript_old> hud;                            // not used
  engine::Ref<engine::GameObject> healthBonus, cashBonus, TimeBonus;
  engine::Ref<engine::TextMesh> killedbar;  // not used
  int enemyCount = 0;                       // registered and not yet dead; 10000 in survival
  int enemiesKilled = 0;                    // killed in this scene

  // Counts the guard and hooks its death.
  void addEnemy(engine::GameObject* enemy);
  // Hooks a survival guard's death without counting it.
  void SurvialOnDeath(engine::GameObject* go);
  void TutorialEnemies(engine::GameObject* Enemy1, engine::GameObject* Enemy2);

  // The death-event handlers.
  void giveBonus(engine::GameObject* GO, bool isReBirthEnemy);
  void giveCivilianBonus(engine::GameObject* GO, bool isReBirth);

  // The routine that turns a dying special guard into a knight.
  engine::Routine WazirTransformation(engine::GameObject* GO);

  void start() override;

 private:
  engine::Routine hookSceneCharacters();
  engine::Routine AnimateDeath(engine::Ref<engine::GameObject> GO, bool isReBirth);
  engine::Routine AnimateCivilianDeath(engine::Ref<engine::GameObject> GO, bool isReBirth);
  engine::Routine AllowMummyTORun(engine::Ref<engine::GameObject> GO);
  // False when the character was already hooked.
  bool hookDeath(engine::GameObject* go);
  bool hookCivilianDeath(engine::GameObject* go);
  void dropFurniture(engine::GameObject* GO);
  void dropCopy(engine::Ref<engine::GameObject> tmpl, engine::Vec3 at);

  std::unordered_set<std::uint64_t> hooked_;
  std::unordered_set<std::uint64_t> hookedCivilians_;
};
