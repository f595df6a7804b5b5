#include "level_content/door.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

void Door::start() {
  auto* own = game_object().get<engine::Collider>();
  if (!own) return;
  auto& physics = world().service<engine::PhysicsWorld>();
  for (const auto& w : {wall, wall2})
    if (engine::Collider* c = w.get()) physics.ignore_collision(*own, *c);
}

void Door::on_collision_enter(const engine::Collision& c) {
  if (is_guard_collide || !c.game_object ||
      !c.game_object->compare_tag(Constants::MORLUN_TAG_ENEMY))
    return;
  is_guard_collide = true;
  if (auto* body = game_object().get<engine::Rigidbody>())
    body->constraints = engine::RigidbodyConstraints::None;
}
