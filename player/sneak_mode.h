// The sneak button: a quiet crouch. Entering it softens both footsteps to
// 0.5 and remembers their volumes; leaving it puts those exact volumes back.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Joystick;
}  // namespace engine

class SneakMode : public engine::Behaviour<SneakMode> {
 public:
  engine::Ref<engine::Joystick> tapScreen;
  engine::Ref<engine::Animator> playerAnim;
  engine::Ref<engine::AudioSource> rightFootAudio, leftFootAudio;
  engine::Ref<engine::GameObject> RightFoot, LeftFoot;
  engine::Ref<engine::GameObject> standLeftPos, standRightPos, sneakLeftPos, sneakRightPos;
  double rightPrev = 0, leftPrev = 0;  // the footstep volumes before sneaking

  void ModeChange();
  engine::Routine ChangeToSneak();
  engine::Routine ChangeToIdle();

  static void register_methods(engine::MethodTable<SneakMode>& m);
};
