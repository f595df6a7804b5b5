// A character walked to a spot with counted footsteps: it sets off when it
// starts, and stops either close to the spot or once enough steps have been
// heard, whichever comes first; from then on it keeps the spot's facing.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
}  // namespace engine

class PlayerMovement : public engine::Behaviour<PlayerMovement> {
 public:
  static constexpr float kNearSpot = 2;  // remaining distance that ends the walk

  int count = 0;
  int maxCount = 9;
  bool onlyOnce = true;
  engine::Ref<engine::NavMeshAgent> Agent;  // own, taken at start
  engine::Ref<engine::Animator> Anim;       // own, taken at start
  engine::Ref<engine::GameObject> target;   // the spot, by its local placement
  engine::ClipRef snowWalk;

  void start() override;
  void update() override;
  // The walk animation's footstep event.
  void playWalkSound();

  static void register_methods(engine::MethodTable<PlayerMovement>& m) {
    m.add("playWalkSound", &PlayerMovement::playWalkSound);
  }

 private:
  void halt();
};
