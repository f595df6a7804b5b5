// The donkey the hero paints into a zebra: the hero is held for the
// painting, the camera circles, shows the buyer coming for the animal and
// then the guards, who grow watchful 20 s after the paint went on.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
}  // namespace engine
class Controller3DExample;

class PantDonkey : public engine::Behaviour<PantDonkey> {
 public:
  static constexpr float kPoliceAfter = 20;
  static constexpr float kWatchful = 30;  // the guards' alert distance afterwards
  static constexpr int kCircleDegrees = 200;

  // A one-shot request to the buyer to come; cleared whenever a donkey starts.
  static bool MOVE_BUYER;

  engine::Ref<engine::GameObject> donkey, zebra;
  engine::Ref<engine::GameObject> CAM, CAM_RESET, CAM_TARGET, CAM_GUARDS_TARGET;
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<Controller3DExample> playerController;

  void start() override;
  void on_collision_enter(const engine::Collision& hit) override;
  void SwapDonkeyAndZebra();
  void ReleasePlayer();
  void StartCamEffects();
  void SetCamToPlayer();
  void ShowGuards();
  void SetCamToPlayer2();
  engine::Routine AlertAllPoliceMan();
  engine::Routine RotateCam();

  static void register_methods(engine::MethodTable<PantDonkey>& m) {
    m.add("SwapDonkeyAndZebra", &PantDonkey::SwapDonkeyAndZebra);
    m.add("ReleasePlayer", &PantDonkey::ReleasePlayer);
    m.add("StartCamEffects", &PantDonkey::StartCamEffects);
    m.add("SetCamToPlayer", &PantDonkey::SetCamToPlayer);
    m.add("ShowGuards", &PantDonkey::ShowGuards);
    m.add("SetCamToPlayer2", &PantDonkey::SetCamToPlayer2);
  }

 private:
  void jam(bool held);
  // The rig that carries the pivot after the hero.
  void follow(bool on);
  void camTo(engine::GameObject* spot, float time);
  bool painted_ = false;
};
