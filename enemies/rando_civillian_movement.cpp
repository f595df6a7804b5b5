/*
 * Runs a worker's flight on the physics step. While the hero is near, fixed_update sends the agent
 * to target and sets the panic flag; once that flag is up, each arrival draws a fresh target
 * whether or not the hero is still close. die clears is_alive, which stops all of this at the next
 * step.
 */
#include "enemies/rando_civillian_movement.h"

#include <algorithm>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void randoCivillianMovement::register_methods(engine::MethodTable<randoCivillianMovement>& m) {
  m.add("die", &randoCivillianMovement::die);
  m.add("stop_panic", &randoCivillianMovement::stop_panic);
}

engine::GameObject* randoCivillianMovement::drawPlace(int draws) {
  // The draws take the remainder by 20, which reads past a shorter list.
  const int places = std::min(20, static_cast<int>(position.size()));
  // Also guards the remainder below against a division by zero.
  if (places == 0) return nullptr;
  const int r = world().random().range(0, draws);
  // With 20 places a draw of 47 gives place 7, with 6 places it gives 5. The result is null when
  // the chosen entry's object is gone.
  return position[static_cast<std::size_t>(r % places)].get();
}

void randoCivillianMovement::start() {
  playerPos = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  anim = game_object().get_in_children<engine::Animator>(true);
  agent = game_object().get<engine::NavMeshAgent>();
  target = drawPlace(195);
}

void randoCivillianMovement::fixed_update() {
  if (!is_alive) return;
  engine::GameObject* hero = playerPos.get();
  engine::GameObject* place = target.get();
  engine::NavMeshAgent* nav = agent.get();
  const engine::Vec3 here = transform().position();
  // Without a living target nobody panics, however near the hero is. Inside the radius the
  // destination is sent again at each step, so panic cleared by stop_panic comes back at the next
  // one.
  if (hero && place && engine::distance(here, hero->transform().position()) < kPanicWithin) {
    if (nav && nav->is_active_and_enabled()) nav->set_destination(place->transform().position());
    if (anim) {
      anim->set_integer("State", 1);
      anim->set_float("Translate", 4);
    }
    is_panic_situation = true;
  }
  // Uses the place read at the top of the step, so a leg ends at most once per step. The new draw
  // may be the same place, in which case the next step simply draws again.
  if (is_panic_situation && place &&
      engine::distance(here, place->transform().position()) < kArrivedWithin) {
    target = drawPlace(95);
    if (engine::GameObject* next = target.get(); next && nav && nav->is_active_and_enabled())
      nav->set_destination(next->transform().position());
  }
}

void randoCivillianMovement::die() {
  is_alive = false;
  if (anim) anim->set_integer("State", 2);
  // The agent is switched off so the body does not glide on to its last destination.
  if (agent) agent->set_enabled(false);
  if (DeathSound)
    if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(DeathSound);
}
