// A cut-scene ending that plays from the scene's start: the hero's stick
// freezes, his camera tilts down to look on, the screen fades to black, a
// stand-in takes his place, the screen fades back, and 16 s after the start
// the HUD declares the win.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class GameObject;
class ScreenFader;
}  // namespace engine
class Controller3DExample;
class HudScript;

class Level2Cinematics : public engine::Behaviour<Level2Cinematics> {
 public:
  // Read by no step; kept for the scenes that set it.
  static inline bool policeSurroundPlayer = false;

  engine::Ref<engine::Camera> playerCamera;
  engine::Ref<engine::GameObject> playerCam, dummyPlayer, playerTargetPos, player;
  engine::Ref<HudScript> hudScript;
  engine::Ref<engine::ScreenFader> camFade;
  bool adjustRotation = false;
  bool adjustPosition = false;
  engine::Ref<Controller3DExample> playerController;

  void start() override { StartCinematics(); }
  void StartCinematics();
  void FadeInn();
  void FadeOutt();
  void PlayerReposition();
  void LevelComplete();

  static void register_methods(engine::MethodTable<Level2Cinematics>& m) {
    m.add("StartCinematics", &Level2Cinematics::StartCinematics);
    m.add("FadeInn", &Level2Cinematics::FadeInn);
    m.add("FadeOutt", &Level2Cinematics::FadeOutt);
    m.add("PlayerReposition", &Level2Cinematics::PlayerReposition);
    m.add("LevelComplete", &Level2Cinematics::LevelComplete);
  }

 private:
  engine::Routine tiltCamera();
};
