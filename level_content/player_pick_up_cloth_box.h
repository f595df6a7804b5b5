// A cloth box on a table: the hero walking into its volume turns to the box,
// takes it and carries it in his hand. It acts once; its collider goes off.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class Controller3DExample;

class PlayerPickUpClothBox : public engine::Behaviour<PlayerPickUpClothBox> {
 public:
  engine::Ref<Controller3DExample> playerController;
  engine::Ref<engine::GameObject> clothBoxOnTable, playerhand;

  void on_trigger_enter(engine::Collider& other) override;
};
