/*
 * Small stateless helpers for the scripted endings. The hold is passed on to the world's
 * LevelEndLatch, and the win goes through the HUD's lvlComplete.
 */
#include "level_content/level_ending.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/player_level_end_escape.h"
#include "level_flow/hud_script.h"
#include "level_flow/level_end_latch.h"

namespace level_ending {

bool hold(engine::World& world) {
  return LevelEndLatch::of(world).hold();
}

bool goal_reached(int& hintTarget) {
  if (hintTarget != PlayerLevelEndEscape::HINT_COUNT) return false;
  // Overwrites the caller's own target, so the next poll fails: with a target of 5, a count of 5
  // returns true once and leaves 999 behind.
  hintTarget = kFiredTarget;
  return true;
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

bool is_hero(const engine::GameObject& object) {
  return object.compare_tag(Constants::MORLUN_TAG_PLAYER);
}

HudScript* scene_hud(engine::World& world) {
  return world.find_object_of_type<HudScript>();
}

void declare_win(engine::World& world, HudScript* hud) {
  if (!hud) hud = scene_hud(world);
  if (hud) hud->lvlComplete();
}

}  // namespace level_ending
