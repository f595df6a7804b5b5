// The villain of the castle cinematic: he sneaks to his spot, faces the
// princess and strikes her with fire when she calls for it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine
class PrincessCinematics;

class EvilCinematicsActions : public engine::Behaviour<EvilCinematicsActions> {
 public:
  enum class Animtypes { IDLE = 0, SNEAK_IDLE = 1, WALK = 2, ACTION = 3 };

  engine::Ref<engine::NavMeshAgent> agent;
  Animtypes currentType = Animtypes::IDLE;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::GameObject> finalPos, particles, evilMesh, evilHeadMesh, helBoard;
  engine::Ref<PrincessCinematics> princess;
  engine::Vec3 destPos;
  bool IsSneakIdelState = false;
  bool isCheck = false;

  void start() override;
  void update() override;
  void PlayAnimation(Animtypes type);
  void MoveToFinalPosition();
  void enableFireEffect(bool on);
  // The animator's "state" for each kind of move; 0 for anything else.
  static int stateOf(Animtypes type);

  static void register_methods(engine::MethodTable<EvilCinematicsActions>& m) {
    m.add("PlayAnimation", &EvilCinematicsActions::playAnimationNumber);
    m.add("MoveToFinalPosition", &EvilCinematicsActions::MoveToFinalPosition);
    m.add("enableFireEffect", &EvilCinematicsActions::enableFireEffect);
  }

 private:
  void playAnimationNumber(int type) { PlayAnimation(static_cast<Animtypes>(type)); }
};
