/*
 * Handles the bribe from button press to payment. The press first checks the cash: too little
 * shows BribeText and schedules DisableText, changing nothing else. Otherwise the button goes, the
 * guard found by tag is switched from patrol and pursuit to idling, and the price is taken from
 * the saved cash.
 */
#include "level_content/shout_script.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "enemies/enemy_petrol.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "level_content/level_ending.h"
#include "level_content/move_to_idle_position.h"

void shoutScript::start() {
  if (engine::GameObject* icon = ShoutSprite.get())
    engine::ITween::scale_to(*icon, {{"scale", engine::Vec3{1.1f, 1.1f, 1.1f}},
                                     {"time", 0.5f},
                                     {"islocal", true},
                                     {"isloop", true},
                                     {"looptype", "pingPong"}});
}

void shoutScript::OnShoutPressed() {
  const int cash = PreferenceManager::getPlayerCash();
  // Exact cash is enough: 50 against a price of 50 passes and leaves 0.
  if (cash < BribeMoney) {
    level_ending::show(BribeText, true);
    invoke("DisableText", 2);
    return;
  }
  game_object().set_active(false);
  BribedSoldier = world().find_with_tag(Constants::MORLUN_TAG_ENEMY);
  if (engine::GameObject* guard = BribedSoldier.get()) {
    // Each component is looked up on its own, so a guard lacking one still gets the other changes.
    // The patrol goes off before the new destination is set.
    if (auto* patrol = guard->get<EnemyPetrol>()) patrol->set_enabled(false);
    if (auto* idle = guard->get<MoveToIdlePosition>()) idle->set_enabled(true);
    if (auto* agent = guard->get<engine::NavMeshAgent>())
      if (engine::GameObject* spot = Position.get())
        agent->set_destination(spot->transform().position());
    if (auto* brain = guard->get<AIController>()) brain->set_enabled(false);
    // The true argument widens the search to inactive children.
    if (auto* anim = guard->get_in_children<engine::Animator>(true))
      anim->set_float("Translate", 0.01f);
  }
  // Paid whether or not there was a guard to take it.
  PreferenceManager::setPlayerCash(cash - BribeMoney);
}

void shoutScript::DisableText() {
  level_ending::show(BribeText, false);
}
