/*
 * start() records the starting local pose of this bone and of its twin, the bone at the same path
 * in the same hierarchy. late_update() then adds the twin's change since that moment to this
 * bone's own starting pose, so the two skeletons may start in different poses.
 */
#include "core/copy_animation.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

// "Bip01/…/name" from the nearest ancestor named "Bip01" down to `t`; empty
// when there is no such ancestor.
std::string skeleton_path(const engine::Transform& t) {
  std::string path = t.game_object().name();
  // The walk starts at the parent, so a bone itself named "Bip01" gets an empty path unless a
  // higher ancestor has that name.
  for (const engine::Transform* p = t.parent(); p; p = p->parent()) {
    path = p->game_object().name() + "/" + path;
    if (p->game_object().name() == CopyAnimation::kSkeletonRoot) return path;
  }
  return {};
}

}  // namespace

void CopyAnimation::start() {
  engine::Transform& own = transform();
  position_ = own.local_position();
  rotation_ = own.local_rotation();
  scale_ = own.local_scale();
  const std::string path = skeleton_path(own);
  engine::Transform* twin = path.empty() ? nullptr : own.root()->find(path);
  if (!twin) {
    world().log().info("The bone object " + game_object().name() +
                       " couldn't find its pair with the CopyAnimation script.");
    world().destroy(this);
    return;
  }
  pair_ = &twin->game_object();
  pairPosition_ = twin->local_position();
  pairRotation_ = twin->local_rotation();
  pairScale_ = twin->local_scale();
}

void CopyAnimation::late_update() {
  engine::GameObject* twin = pair_.get();
  if (!twin) return;
  const engine::Transform& t = twin->transform();
  engine::Transform& own = transform();
  own.set_local_position(position_ + (t.local_position() - pairPosition_));
  // The inverse of the twin's starting rotation times its current one is its turn since the start,
  // the identity while it hasn't moved.
  own.set_local_rotation(rotation_ * (pairRotation_.inverse() * t.local_rotation()));
  // Scale changes by difference, not ratio: a twin going from 1 to 1.5 takes a bone of 2 to 2.5.
  own.set_local_scale(scale_ + (t.local_scale() - pairScale_));
}
