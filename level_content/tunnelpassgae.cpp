/*
 * Carries the hero through the tunnel by moving his parent, with two timed chains running side by
 * side: settle restores his place and his agent, while tempfunction and ResetFade take the fade
 * object away 11 s after entry.
 */
#include "level_content/tunnelpassgae.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"

void tunnelpassgae::start() {
  if (engine::GameObject* sound = world().find_with_tag("FadeSound"))
    fadeInSound = sound->get<engine::AudioSource>();
}

void tunnelpassgae::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& hero = other.game_object();
  if (hero.tag() != Constants::MORLUN_TAG_PLAYER) return;
  // Saved before the rig moves, because settle needs the place he had inside it.
  playertransform = hero.transform().local_position();
  level_ending::show(fadeIn, true);
  if (auto* agent = hero.get<engine::NavMeshAgent>()) agent->set_enabled(false);
  if (engine::AudioSource* sound = fadeInSound.get()) sound->play();
  invoke("tempfunction", 1);
  // The rig carries the camera along; a hero with no rig moves alone.
  engine::Transform* rig = hero.transform().parent();
  (rig ? *rig : hero.transform()).translate(end_position_offset, engine::Space::World);
  start_routine(settle(&hero));
}

// Holds a Ref and not a plain pointer, since the hero may be gone once the wait is over. His
// position is restored before the agent is enabled, so the agent starts from the right place.
engine::Routine tunnelpassgae::settle(engine::Ref<engine::GameObject> hero) {
  co_await engine::wait_seconds(0.3);
  engine::GameObject* h = hero.get();
  if (!h) co_return;
  h->transform().set_local_position(playertransform);
  if (auto* agent = h->get<engine::NavMeshAgent>()) agent->set_enabled(true);
}

void tunnelpassgae::tempfunction() {
  invoke("ResetFade", 10);
}

void tunnelpassgae::ResetFade() {
  level_ending::show(fadeIn, false);
}
