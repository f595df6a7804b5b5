// Holds the hero where a story starts: in level 3 his cell (and shows what
// the cell holds), in level 11 before the cell block's lock, with its order.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

class StopPlayer : public engine::Behaviour<StopPlayer> {
 public:
  static constexpr const char* kLockOrder = "Shoot at digital locker to open Cell Doors";

  engine::Ref<engine::Text> msg;
  engine::Ref<engine::GameObject> obj;

  void on_trigger_enter(engine::Collider& other) override;
};
