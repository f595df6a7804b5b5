// The doors of one floor's lift landing (the object is named after its floor).
// On the levels it serves the landing is closed off until the hero walks in:
// then his controls go, the doors slide open, the ride starts and the doors
// close behind him. Elsewhere it ignores him, though a ride arriving here
// still opens its doors.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
}  // namespace engine
class PlayerLiftController;

class LiftController : public engine::Behaviour<LiftController> {
 public:
  engine::Ref<engine::AudioSource> openLiftDoor;
  engine::Ref<engine::Collider> floorCollider;
  std::vector<int> levelToUse;
  // Closed at local z scale 1, open at 0.1.
  engine::Ref<engine::GameObject> liftLeftDoor, liftRightDoor;
  engine::Ref<PlayerLiftController> playerLiftController;

  static constexpr float kDoorStep = 0.02f;
  static constexpr float kOpenScale = 0.1f;

  void start() override;
  void on_trigger_enter(engine::Collider& other) override;

  engine::Routine OpenLiftDoors();
  engine::Routine CloseLiftDoor();

  static void register_methods(engine::MethodTable<LiftController>& m);

 private:
  bool serves_this_level() const;
  void scale_doors(float z);
};
