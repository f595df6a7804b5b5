// An office worker: calm until the hero comes within 5 m, then panics for
// good and runs from place to place of its list. The tap gun's hit calls die.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
}  // namespace engine

class randoCivillianMovement : public engine::Behaviour<randoCivillianMovement> {
 public:
  bool is_alive = true;
  // The places to run to (the scene gives at least 20; fewer are drawn from
  // as they are, none leaves the worker where it stands).
  std::vector<engine::Ref<engine::GameObject>> position;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> playerPos;
  bool is_panic_situation = false;
  engine::ClipRef hitSound, DeathSound;

  static constexpr float kPanicWithin = 5;
  static constexpr float kArrivedWithin = 2;

  void die();
  void stop_panic() { is_panic_situation = false; }

  void start() override;
  void fixed_update() override;

  static void register_methods(engine::MethodTable<randoCivillianMovement>& m);

 private:
  // position[r mod min(20, count)] for a draw r of [0, draws); empty when
  // there is no place.
  engine::GameObject* drawPlace(int draws);
};
