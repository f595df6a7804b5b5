// Level 19's ending. The objectives count that level's hints in
// `playerGetFirstHint`; at the first one the trigger wakes, and the hero
// walking into it ends the level in a cut scene (smoke, the cinematic
// camera) with the HUD's win 4 s later. Off on every other level.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class HudScript;

class Level19Cine1 : public engine::Behaviour<Level19Cine1> {
 public:
  static inline int playerGetFirstHint = 0;

  engine::Ref<engine::GameObject> car, playerCam, cineCam, carPath, player, smoke;
  engine::Ref<engine::Collider> collider;
  engine::Ref<HudScript> hud;

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void MoveCar();
  void StartCinematics();
  void ShowLevelComplete();

  static void register_methods(engine::MethodTable<Level19Cine1>& m) {
    m.add("MoveCar", &Level19Cine1::MoveCar);
    m.add("StartCinematics", &Level19Cine1::StartCinematics);
    m.add("ShowLevelComplete", &Level19Cine1::ShowLevelComplete);
  }
};
