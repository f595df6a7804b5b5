/*
 * A touch by the tagged file that contact accepts destroys the door's hinge, and after the cutting
 * time the file is hidden.
 */
#include "level_content/level1doorcut.h"

#include "core/constants.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/world.h"

void level1doorcut::start() {
  load(world());
}

void level1doorcut::on_collision_enter(const engine::Collision& c) {
  if (!c.game_object || !c.game_object->compare_tag(Constants::MORLUN_TAG_File)) return;
  if (!contact(world(), c)) return;
  auto* hinge = game_object().get<engine::HingeJoint>();
  // With no hinge there is nothing left to cut, so no further wait is started.
  if (!hinge) return;
  world().destroy(hinge);
  start_routine(useFileUp(c.game_object));
}

engine::Routine level1doorcut::useFileUp(engine::Ref<engine::GameObject> file) {
  co_await engine::wait_seconds(kFileCutSeconds);
  if (file) file->set_active(false);
  // Cleared even when the file is already gone.
  is_sound_played = false;
}
