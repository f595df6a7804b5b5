/*
 * Runs the crate through one cycle at a time. A button held during trigger contact loosens it and
 * clears `flag`; the delayed FreezeObject locks it and sets `flag` again. Contact steps in between
 * are ignored, so the sound, the impulse and the timer start once per cycle.
 */
#include "level_content/push_objects.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

void PushObjects::start() {
  if (!pull_push_sound)
    if (engine::GameObject* g = world().find_with_tag("PullPushSound"))
      pull_push_sound = g->get<engine::AudioSource>();
}

void PushObjects::slide_only() {
  if (auto* body = game_object().get<engine::Rigidbody>()) {
    body->constraints = engine::RigidbodyConstraints::None;
    body->constraints = engine::RigidbodyConstraints::FreezePositionY |
                        engine::RigidbodyConstraints::FreezeRotation;
  }
}

void PushObjects::on_trigger_stay(engine::Collider& other) {
  if (!flag || !other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  if (Constants::PushButtonPressed) {
    if (engine::AudioSource* s = pull_push_sound.get()) s->play();
    slide_only();
    // Only a push makes the crate solid; during a pull it stays a trigger.
    if (auto* c = game_object().get<engine::Collider>()) c->is_trigger = false;
  } else if (Constants::PullButtonPressed) {
    if (engine::AudioSource* s = pull_push_sound.get()) s->play();
    slide_only();
    // The impulse grows with distance: at `pull_thrust` 10, a hero 2 units away along x gives 20
    // along x.
    if (auto* body = game_object().get<engine::Rigidbody>())
      body->add_force((other.transform().position() - transform().position()) * pull_thrust,
                      engine::ForceMode::Impulse);
  } else {
    return;
  }
  // Reached only with a button held; mere contact has returned above.
  flag = false;
  invoke("FreezeObject", kMoveSeconds);
}

void PushObjects::FreezeObject() {
  if (auto* body = game_object().get<engine::Rigidbody>())
    body->constraints = engine::RigidbodyConstraints::FreezeAll;
  if (auto* c = game_object().get<engine::Collider>()) c->is_trigger = true;
  flag = true;
}
