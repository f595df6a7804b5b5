/*
 * Steers the object's character controller toward one of two end points on each update, and turns
 * to the other end within 5 cm of arrival.
 */
#include "content/scenes/yard_walker.h"

#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"

void YardWalker::update() {
  auto* cc = game_object().get<engine::CharacterController>();
  if (!cc || !walking) return;
  engine::Vec3 here = transform().position();
  engine::Vec3 goal = outward_ ? to : from;
  engine::Vec3 flat{goal.x - here.x, 0, goal.z - here.z};
  if (flat.length() < 0.05f) {
    outward_ = !outward_;
    goal = outward_ ? to : from;
    flat = {goal.x - here.x, 0, goal.z - here.z};
  }
  // Both ends may coincide, which leaves no direction to normalize.
  if (flat.length() > 0) cc->simple_move(flat.normalized() * speed);
}
