// A pointer-aimed turret: it turns towards where the camera ray through the
// pointer meets the ground plane through it, and fires a pooled Bullet from
// its gun when the pointer goes down. A ray that misses the plane (above the
// horizon) turns and fires nothing.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class Turret : public engine::Behaviour<Turret> {
 public:
  engine::Ref<engine::GameObject> bulletPrefab;
  engine::Ref<engine::GameObject> gun;

  void start() override;
  void update() override;
};
