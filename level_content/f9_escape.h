// An ending on the goal counter: at `hintTarget` hints every guard is put
// away, the hero boards, the cinematic camera pans to `camTarget` and the car
// drives its path, switching itself off when the path ends; 10 s after the
// start the HUD declares the win. Sits on the car.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class CameraPathAnimator;
class GameObject;
}  // namespace engine
class HudScript;

class F9Escape : public engine::Behaviour<F9Escape> {
 public:
  engine::Ref<engine::CameraPathAnimator> CarPath;
  int hintTarget = 0;
  engine::Ref<engine::AudioSource> carSFX, jetSFX;
  engine::Ref<HudScript> hud;
  engine::Ref<engine::GameObject> cam, cineCam, planBackDoor, f9Path, camTarget, car, player;
  float camPanSpeed = 1;
  bool allowCamPan = false;

  void start() override;
  void on_destroy() override;
  void update() override;
  void PlayF9();
  void DisableCar();
  void ShowLvlComplete();

  static void register_methods(engine::MethodTable<F9Escape>& m) {
    m.add("PlayF9", &F9Escape::PlayF9);
    m.add("DisableCar", &F9Escape::DisableCar);
    m.add("ShowLvlComplete", &F9Escape::ShowLvlComplete);
  }

 private:
  void killAllEnemies();
  void CamPan();
  engine::EventToken carPathEnd_{};
};
