// The motel arrival that opens a level: the HUD and the hero are away while
// a cinematic camera follows a walking figure to the door (a control plays
// it at double speed until he gets there), the sign sparks, glows and drops,
// the screen fades, and the hero's own camera, the HUD and the mission start
// panel come back. The object goes when it is over.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class ScreenFader;
}  // namespace engine
class Controller3DExample;
class HudScript;

class Cinematic : public engine::Behaviour<Cinematic> {
 public:
  static constexpr float kCamMoveAfter = 13, kEnterAfter = 2;
  static constexpr float kArrived = 1;
  static constexpr float kFade = 3;
  static constexpr float kTiltStep = 0.04f, kTiltTop = 358;
  static constexpr int kTiltReads = 20;
  static constexpr int kGlows = 10;

  engine::Ref<engine::AudioSource> howling, sparkSound;
  engine::Ref<engine::GameObject> playerMesh;
  std::vector<engine::Ref<engine::GameObject>> enemies;
  engine::Ref<engine::GameObject> exterior, groundFloor, cinematicCam, playerCam, HUD, playerTarget,
      camTarget;
  engine::Ref<engine::NavMeshAgent> playerAgent;  // the walking figure's
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<Controller3DExample> playerController;
  bool isPlayerMove = false;
  float upTime = 8;
  engine::Ref<engine::ScreenFader> camFade;
  engine::Ref<HudScript> hudScript;
  bool camRotate = false;
  engine::Ref<engine::GameObject> camPath, glow;
  engine::Ref<engine::Animator> motelName;
  engine::Ref<engine::GameObject> spark, fastTutorial;
  bool lerpCoBool = true, lockBool = true;

  void start() override;
  void update() override;

  void StartCinematic();
  void EnableCamMove();
  void AllowPlayerToEnter();
  void DelayMove();
  void PlayHowling();
  void HotelEntryEffect();
  void FadeOut();
  void CinematicsEnd();
  void FadeInn();
  void CamRotateAroundPlayer();
  void PlayTutorialFast();
  void PlayTutorialNormal();

  static void register_methods(engine::MethodTable<Cinematic>& m) {
    m.add("EnableCamMove", &Cinematic::EnableCamMove);
    m.add("AllowPlayerToEnter", &Cinematic::AllowPlayerToEnter);
    m.add("DelayMove", &Cinematic::DelayMove);
    m.add("PlayHowling", &Cinematic::PlayHowling);
    m.add("CinematicsEnd", &Cinematic::CinematicsEnd);
    m.add("FadeInn", &Cinematic::FadeInn);
    m.add("PlayTutorialFast", &Cinematic::PlayTutorialFast);
    m.add("PlayTutorialNormal", &Cinematic::PlayTutorialNormal);
  }

 private:
  engine::Routine tilt();
  engine::Routine sign();
  engine::Routine glowing();
  engine::Routine signDrop();
  void sparkOn(bool on);
};
