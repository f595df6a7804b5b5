/*
 * Looks the button up by tag at each arrival of the hero, so no reference to it is kept between
 * visits.
 */
#include "level_content/start_key_blinking.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "level_flow/key_blinking.h"

void StartKeyBlinking::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  engine::GameObject* button = world().find_with_tag(is_hammer ? "hammerBtn" : "KeyToOpen");
  // A button hidden itself or through a parent is left alone.
  if (!button || !button->active_in_hierarchy()) return;
  if (auto* blink = button->get<KeyBlinking>()) blink->makeItBlink();
}
