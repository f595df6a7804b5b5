// The climb down a ladder into a lower room, played by a stand-in: the hero
// steps into the ladder's volume, and 1.8 s later he and the HUD hide while
// a dummy figure climbs from the top toward height `DistanceToCover`. When the
// dummy's "CubetoCollide" reaches the checker at the bottom, the hero, the
// ladder's cube and the HUD come back with the camera on its type 1. Once.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class LadderUpDown : public engine::Behaviour<LadderUpDown> {
 public:
  float DistanceToCover = 0.14f;
  float speed = 1;
  engine::Ref<engine::GameObject> Character, HudItems, LadderCube, DummyPlayer, Player;
  bool Down = false;
  float DownPos_x = 0, DownPos_y = 0, DownPos_z = 0;
  bool trueforDown = false;
  bool isReachedToDestination = false;

  static constexpr float kStartDelay = 1.8f;
  static constexpr int kCameraAfterClimb = 1;

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

 private:
  engine::Routine climbDown();
};
