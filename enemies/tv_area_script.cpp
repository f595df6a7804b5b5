/*
 * Ends the casual mode of the AIController on an enemy-tagged object that enters the trigger;
 * whatever else enters is ignored.
 */
#include "enemies/tv_area_script.h"

#include "core/constants.h"
#include "enemies/ai_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

void TVareaScript::on_trigger_enter(engine::Collider& other) {
  auto& obj = other.game_object();
  if (!obj.compare_tag(Constants::MORLUN_TAG_ENEMY)) return;
  if (auto* brain = obj.get<AIController>()) brain->casual_mode_off();
}
