// The partner of a partner level: 18 s after the level starts he follows
// his target (the hero's heel), taking a hit from each guard's weapon until
// his health is spent; then he falls, stays down, and the level is lost. Reaching the
// escape point wins it and sends him on to the safe area.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class civillanCinematics : public engine::Behaviour<civillanCinematics> {
 public:
  static constexpr float kFollowAfter = 18;
  static constexpr float kClose = 2;
  static constexpr float kTurn = 2;

  engine::ClipRef hitSound, DeathSound;
  engine::Ref<engine::NavMeshAgent> self;
  bool isEscapeLevel = false, isKeyLevel = false;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> safeArea;
  bool checkPointReached = false, firsttime = true, killed = true;
  float totalHealth = 15;
  float health = 15;
  engine::Ref<engine::GameObject> healthBar;
  bool ismovingPartnerLevel = false, startedFollowing = false;

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void reachSafeArea();
  void EnableFollowing();
  void playSound(const engine::ClipRef& clip);

  static void register_methods(engine::MethodTable<civillanCinematics>& m) {
    m.add("EnableFollowing", &civillanCinematics::EnableFollowing);
  }

 private:
  void state(int s);
};
