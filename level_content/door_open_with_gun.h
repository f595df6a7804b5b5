// A door that swings open when the hero shoots it ("Bullets"), on its own
// level only: it stands frozen until the first round, which also gives the
// hero his move stick back and tells the level's door sequence he has shot.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Rigidbody;
}
class Controller3DExample;

class DoorOpenWithGun : public engine::Behaviour<DoorOpenWithGun> {
 public:
  int level = 0;
  engine::Ref<Controller3DExample> playerController;
  engine::Ref<engine::Rigidbody> rigidBody;

  void start() override;
  void on_collision_enter(const engine::Collision& c) override;
};
