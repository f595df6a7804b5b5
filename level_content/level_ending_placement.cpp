/*
 * Waits a frame for the level definition, then finds the scene object named by its ending entry
 * and sets it up. Place moves the object and its camera paths, hands the goal target to whichever
 * ending scripts it carries, and switches it on last. A missing builder, an unloaded definition or
 * no entry ends the routine quietly, while an unknown name is logged.
 */
#include "level_content/level_ending_placement.h"

#include "core/constants.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/escape_from.h"
#include "level_content/f8_escape.h"
#include "level_content/f9_escape.h"
#include "level_content/high_jack_plan.h"
#include "level_content/player_hide_in_dumbster.h"
#include "level_content/player_level_end_escape.h"
#include "level_flow/tavrik_spawn_manager.h"

namespace {

template <class Ending>
void set_target(engine::GameObject& o, int hintTarget) {
  // Does nothing when the object has no such script, so Place can try each ending type in turn.
  if (auto* e = o.get_in_children<Ending>(true)) e->hintTarget = hintTarget;
}

}  // namespace

void LevelEndingPlacement::start() {
  start_routine(place());
}

engine::Routine LevelEndingPlacement::place() {
  // The builder reads the level in its own start; by the next frame it is in.
  co_await engine::next_frame();
  auto* builder = world().find_object_of_type<TavrikSpawnManager>();
  if (!builder || !builder->defLoaded || !builder->def.Ending) co_return;
  const EndingMarker& marker = *builder->def.Ending;
  if (!Place(marker.name, marker.pose, marker.hintTarget))
    world().log().info(game_object().name() + ": the level asks for the ending " + marker.name +
                       " the scene lacks");
}

engine::GameObject* LevelEndingPlacement::ending(const std::string& name) const {
  for (const auto& e : endings)
    if (engine::GameObject* o = e.get(); o && o->name() == name) return o;
  // Null tells Place to change nothing and lets the routine log the missing ending.
  return nullptr;
}

engine::GameObject* LevelEndingPlacement::Place(const std::string& name, const Pose& pose,
                                                int hintTarget) {
  engine::GameObject* o = ending(name);
  if (!o) return nullptr;
  // Paths run through world points: they move with the ending.
  const engine::Vec3 moved = pose.position - o->transform().position();
  for (auto* path : o->get_all_in_children<engine::CameraPathAnimator>(true))
    for (engine::Vec3& p : path->points) p = p + moved;
  o->transform().set_position(pose.position);
  o->transform().set_rotation(pose.rotation);
  set_target<PlayerLevelEndEscape>(*o, hintTarget);
  set_target<HighJackPlan>(*o, hintTarget);
  set_target<EscapeFrom>(*o, hintTarget);
  set_target<F8Escape>(*o, hintTarget);
  set_target<F9Escape>(*o, hintTarget);
  // Carried by the level's own file, the dumpster belongs to that level.
  if (auto* dumpster = o->get_in_children<PlayerHideInDumbster>(true))
    dumpster->level = Constants::Selected_Level;
  // Comes last so that the ending becomes active with its pose, targets and level already set.
  o->set_active(true);
  return o;
}
