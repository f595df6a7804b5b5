// A contact ending on its `level`: the hero climbs into the dumpster. The
// lid swings open to 80 degrees and shut again, and 3 s after the touch the
// HUD declares the win. On any other level the dumpster ignores him.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class HudScript;

class PlayerHideInDumbster : public engine::Behaviour<PlayerHideInDumbster> {
 public:
  int level = 0;
  engine::Ref<HudScript> hudScript;
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<engine::GameObject> player, dumbsterDoor;
  // Shared by the opening and the closing: whichever eases clears it on arrival.
  bool lerpCoBool = true;
  bool lockBool = true;

  void on_collision_enter(const engine::Collision& contact) override;
  // The dumpster's opening counts as touching it.
  void on_trigger_enter(engine::Collider& other) override;
  void PlayerHide();
  void ShowLevelComplete();

  static void register_methods(engine::MethodTable<PlayerHideInDumbster>& m) {
    m.add("PlayerHide", &PlayerHideInDumbster::PlayerHide);
    m.add("ShowLevelComplete", &PlayerHideInDumbster::ShowLevelComplete);
  }

 private:
  void hide(engine::GameObject& hero);
  engine::Routine OpenDumbsterDoor(float angle, float delay);
};
