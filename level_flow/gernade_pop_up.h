// The grenade message at a blockage: shown for 2 s when the hero walks into
// its trigger; once the time bomb has been used it says the bomb is gone.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class TextMesh;
}  // namespace engine

class GernadePopUp : public engine::Behaviour<GernadePopUp> {
 public:
  static constexpr const char* kBombUsedText =
      "You have already used the time\nbomb needed to break this blockage";

  engine::Ref<engine::TextMesh> Gernademsg;
  bool firsttime = true;

  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void HideKeyAndGernadeMsg();

  static void register_methods(engine::MethodTable<GernadePopUp>& m) {
    m.add("HideKeyAndGernadeMsg", &GernadePopUp::HideKeyAndGernadeMsg);
  }
};
