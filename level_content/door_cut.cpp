#include "level_content/door_cut.h"

#include "core/constants.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

void DoorCut::start() {
  load(world());
}

void DoorCut::on_collision_enter(const engine::Collision& c) {
  if (!c.game_object || !c.game_object->compare_tag(Constants::MORLUN_TAG_File)) return;
  if (!contact(world(), c)) return;
  auto* hinge = game_object().get<engine::HingeJoint>();
  if (!hinge) return;
  world().destroy(hinge);
  start_routine(fall());
}

engine::Routine DoorCut::fall() {
  co_await engine::wait_seconds(kFileCutSeconds);
  if (auto* body = game_object().get<engine::Rigidbody>())
    body->constraints = engine::RigidbodyConstraints::None;
  is_sound_played = false;
}
