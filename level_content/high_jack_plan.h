// An ending on the goal counter: at `hintTarget` hints the hero boards the
// plane; the cinematic camera follows its take-off and 13 s later the HUD
// declares the win.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class HudScript;

class HighJackPlan : public engine::Behaviour<HighJackPlan> {
 public:
  int hintTarget = 0;
  engine::Ref<engine::GameObject> player, playerCam, planPath, cineCam;
  engine::Ref<HudScript> hud;
  engine::Ref<engine::AudioSource> planSFX;

  void update() override;
  void PlanTakeOff();
  void ShowLevelComplete();

  static void register_methods(engine::MethodTable<HighJackPlan>& m) {
    m.add("PlanTakeOff", &HighJackPlan::PlanTakeOff);
    m.add("ShowLevelComplete", &HighJackPlan::ShowLevelComplete);
  }
};
