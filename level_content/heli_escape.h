// A contact ending: the hero touching the helicopter boards it. His camera
// gives way to the helicopter's, he goes, the helicopter flies its path with
// its sound, and 5 s later the HUD declares the win.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class CameraPathAnimator;
class GameObject;
}  // namespace engine

class HeliEscape : public engine::Behaviour<HeliEscape> {
 public:
  engine::Ref<engine::GameObject> playerCam, HeliCam;
  engine::Ref<engine::CameraPathAnimator> heli;
  engine::Ref<engine::AudioSource> heliSound;

  void on_collision_enter(const engine::Collision& contact) override;
  // The helicopter's boarding volume counts as touching it.
  void on_trigger_enter(engine::Collider& other) override;
  void HeliFly();
  void ShowLevelComplete();

  static void register_methods(engine::MethodTable<HeliEscape>& m) {
    m.add("HeliFly", &HeliEscape::HeliFly);
    m.add("ShowLevelComplete", &HeliEscape::ShowLevelComplete);
  }

 private:
  void board(engine::GameObject& hero);
};
