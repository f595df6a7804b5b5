/*
 * Lets the hero take cash and tells the nearest civilian about it. The trigger scans the tagged
 * civilians for the smallest distance to the cash, reports the theft to that one, then destroys
 * the cash object.
 */
#include "level_content/get_cash.h"

#include "core/constants.h"
#include "enemies/civilian_ai.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void GetCash::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  // Switched off first so that the same cash is not taken twice.
  if (auto* box = game_object().get<engine::BoxCollider>()) box->set_enabled(false);
  engine::GameObject* cash = parent.get();
  const engine::Vec3 at = cash ? cash->transform().position() : transform().position();
  // Strictly nearer wins, so of two at the same distance the first found is told.
  CivilianAI* witness = nullptr;
  // Also the outer limit: a civilian 9999 or more units away is not considered.
  float nearest = 9999;
  for (engine::GameObject* c : world().find_all_with_tag(Constants::MORLUN_TAG_CIVILIAN)) {
    const float d = engine::distance(c->transform().position(), at);
    if (d >= nearest) continue;
    nearest = d;
    witness = c->get<CivilianAI>();
  }
  if (witness) witness->SomeThingIsStolen();
  if (cash) world().destroy(cash);
}
