// The tank menu's two guided panels: before the first mission (options
// hidden, the scroll area let through, "Welcome" reported) and after it (the
// back button held off while a typed message urges the next mission).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

class MorlunBeforePlayTutorial : public engine::Behaviour<MorlunBeforePlayTutorial> {
 public:
  static inline bool GoToGameplay = false;
  std::vector<engine::Ref<engine::GameObject>> OptionsButtons;
  engine::Ref<engine::GameObject> PlayEnforcer;
  engine::Ref<engine::BoxCollider> scroll;

  // Handlers for the older menu's play and first-level presses (bound by the menu).
  void OnPlayPressed();
  void OnToGamePlayPressed();

  void on_enable() override;
  void on_disable() override;
  void start() override;
  static void register_methods(engine::MethodTable<MorlunBeforePlayTutorial>& m);
};

class MorlunAfterFirstLevelPlayTutorial
    : public engine::Behaviour<MorlunAfterFirstLevelPlayTutorial> {
 public:
  engine::Ref<engine::GameObject> menu;
  engine::Ref<engine::GameObject> PlayEnforcer;
  engine::Ref<engine::BoxCollider> scroll;

  void on_enable() override;
  void on_disable() override;
  void start() override;

 private:
  engine::Routine showMessage();
};
