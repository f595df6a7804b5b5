/*
 * Tells the hero's controller which sink is in reach; his OnPull and OnSinkPullEnd act on what is
 * stored here.
 */
#include "player/disassamble_sink.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "player/controller_3d_example.h"

void Disassamble_Sink::on_trigger_stay(engine::Collider& other) {
  if (other.game_object().tag() != Constants::MORLUN_TAG_PLAYER) return;
  if (auto* hero = other.game_object().get<Controller3DExample>()) {
    hero->is_sink_in_hand = true;
    hero->sinktohide = &game_object();
  }
}

void Disassamble_Sink::on_trigger_exit(engine::Collider& other) {
  if (other.game_object().tag() != Constants::MORLUN_TAG_PLAYER) return;
  // Just the flag is cleared. sinktohide still names the last sink, so readers must test the flag
  // first.
  if (auto* hero = other.game_object().get<Controller3DExample>()) hero->is_sink_in_hand = false;
}
