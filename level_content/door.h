// A door that swings free when a guard first walks into it; it never meets
// the walls it stands between.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
}

class Door : public engine::Behaviour<Door> {
 public:
  engine::Ref<engine::Collider> wall, wall2;
  bool is_guard_collide = false;

  void start() override;
  void on_collision_enter(const engine::Collision& c) override;
};
