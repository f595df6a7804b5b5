// Level 3's visit: 1 s in, "You have a visitor"; the cell door swings open,
// the girlfriend and her escort walk in, she knocks him down, he dies and
// leaves his gun, she slips away to hide, and a second later the hero's
// stick is his again.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class Text;
}  // namespace engine
class Controller3DExample;

class Level3Cinematics : public engine::Behaviour<Level3Cinematics> {
 public:
  static constexpr int kLevel = 3;
  static constexpr float kDoorTarget = 175;
  // The door stops where it stands open wide enough, or after this many frames.
  static constexpr int kDoorFrames = 40;
  static constexpr const char* kVisitorText = "You have a visitor";
  static constexpr const char* kGunText = "Pick up guard gun and escape from cell";

  // Read by no step.
  static inline bool Level3Start = false;

  engine::Ref<engine::AudioSource> hitSound, doorOpen;
  engine::Ref<engine::Text> msg;
  engine::Ref<engine::Animator> girlFrindAnimator, guardAnimator;
  engine::Ref<engine::GameObject> girlFriend, guard;
  engine::Ref<engine::NavMeshAgent> girlFrindAgent, guardAgent;
  engine::Ref<engine::GameObject> girlFriendHideTarget, girlFriendTarget, guardTarget;
  bool allowToMove = false;
  engine::Ref<engine::GameObject> Gun;  // template
  bool moveGirlFriendToSafety = false;
  bool lerpCoBool = true;
  bool lockBool = true;
  engine::Ref<engine::GameObject> cellDoor;
  engine::Ref<Controller3DExample> playerController;

  void start() override;
  void StartCinematics();
  void MoveGirlFriendToSafety();
  void DestroyGuard();
  void GirlFriendPunch();
  void GuardDeath();
  void GirlFriendIdle();
  void GuardIdle();
  void GirlFriendWalk();
  void GuardWalk();
  float CheckGirlFriendTargetDistance() const;
  float CheckGuardTargetDistance() const;

  static void register_methods(engine::MethodTable<Level3Cinematics>& m) {
    m.add("StartCinematics", &Level3Cinematics::StartCinematics);
    m.add("MoveGirlFriendToSafety", &Level3Cinematics::MoveGirlFriendToSafety);
    m.add("DestroyGuard", &Level3Cinematics::DestroyGuard);
    m.add("GirlFriendPunch", &Level3Cinematics::GirlFriendPunch);
    m.add("GuardDeath", &Level3Cinematics::GuardDeath);
    m.add("GirlFriendIdle", &Level3Cinematics::GirlFriendIdle);
    m.add("GuardIdle", &Level3Cinematics::GuardIdle);
    m.add("GirlFriendWalk", &Level3Cinematics::GirlFriendWalk);
    m.add("GuardWalk", &Level3Cinematics::GuardWalk);
  }

 private:
  engine::Routine openDoor(float angle);
  engine::Routine meeting();
  engine::Routine safety();
  void say(const char* text);
};
