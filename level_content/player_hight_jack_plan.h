// The hero walking in holds still for a cut to another camera; 3 s later he
// has the move stick back.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class Controller3DExample;

class PlayerHightJackPlan : public engine::Behaviour<PlayerHightJackPlan> {
 public:
  engine::Ref<Controller3DExample> playerController;
  engine::Ref<engine::GameObject> camSwitch;

  void on_trigger_enter(engine::Collider& other) override;
  void SwitchCam() { invoke("FreePlayer", 3); }
  void FreePlayer();

  static void register_methods(engine::MethodTable<PlayerHightJackPlan>& m) {
    m.add("SwitchCam", &PlayerHightJackPlan::SwitchCam);
    m.add("FreePlayer", &PlayerHightJackPlan::FreePlayer);
  }
};
