// The main-menu tutorial: until the first win of level 1 it points a new
// player at Play and the level button; it also shows the weapon-swipe hint
// the first time the gun shop's machine-gun category opens.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class OrvantMenuTutorialManager : public engine::Behaviour<OrvantMenuTutorialManager> {
 public:
  static constexpr float kPulseScale = 1.3f;

  // Hints; only PlayButton, LevelStart and WeaponSwipe are ever shown.
  engine::Ref<engine::GameObject> PlayButton, LevelStart, GunShop, WeaponSwipe, WeaponBuy,
      WeaponSelect;
  // The buttons that pulse.
  engine::Ref<engine::GameObject> LevelButton, StartButton;

  void start() override;
  void ForcePlayButton();
  void ForceLevelStart();
  void ForceWeaponSwipe();
  void DisableAll();

  // A scale pulse towards (scale, scale, 0), back and forth without end.
  static void Pulse(engine::GameObject& button, float scale);

  static void register_methods(engine::MethodTable<OrvantMenuTutorialManager>& m) {
    m.add("ForcePlayButton", &OrvantMenuTutorialManager::ForcePlayButton);
    m.add("ForceLevelStart", &OrvantMenuTutorialManager::ForceLevelStart);
    m.add("ForceWeaponSwipe", &OrvantMenuTutorialManager::ForceWeaponSwipe);
    m.add("DisableAll", &OrvantMenuTutorialManager::DisableAll);
    m.add("PlayDelayedAnimation", &OrvantMenuTutorialManager::PlayDelayedAnimation);
  }

 private:
  engine::Routine PlayDelayedAnimation();
};
