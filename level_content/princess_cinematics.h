// The castle cinematic: the camera widens and swings round the princess,
// the villain strikes, she falls, and the screen fades into the castle level
// with the saved escape level chosen and the cinematic marked as played.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class Animator;
class Camera;
class ScreenFader;
}  // namespace engine
class EvilCinematicsActions;

class PrincessCinematics : public engine::Behaviour<PrincessCinematics> {
 public:
  static constexpr const char* kCastleScene = "castle medieval env";

  engine::Ref<engine::Camera> Cam;
  std::vector<float> camFieldOfView{30, 60};
  float time = 2;
  engine::Ease ease = engine::Ease::OutElastic;
  engine::Ref<engine::GameObject> CamParent;
  engine::Ref<EvilCinematicsActions> evil;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::ScreenFader> fadeoverlay;

  void start() override;
  void PlayDeathAnimation();
  void loadGamePlayScene();

  static void register_methods(engine::MethodTable<PrincessCinematics>& m) {
    m.add("PlayDeathAnimation", &PrincessCinematics::PlayDeathAnimation);
    m.add("loadGamePlayScene", &PrincessCinematics::loadGamePlayScene);
  }

 private:
  engine::Routine cameraWork();
};
