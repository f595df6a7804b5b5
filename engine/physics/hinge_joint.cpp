/*
 * Registers the joint with the PhysicsWorld while it is enabled; a later sync makes the
 * constraint, so until then `angle` gives 0 and `holding` false.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

HingeJoint::~HingeJoint() {
  if (physics_) physics_->remove_hinge(*this);
}

void HingeJoint::on_enable() {
  physics_ = &world().service<PhysicsWorld>();
  physics_->add_hinge(*this);
}

void HingeJoint::on_disable() {
  if (physics_) physics_->remove_hinge(*this);
  // Keeps the destructor from removing the hinge a second time.
  physics_ = nullptr;
}

float HingeJoint::angle() const {
  return physics_ ? physics_->hinge_angle(*this) : 0;
}

bool HingeJoint::holding() const {
  return physics_ && physics_->hinge_holding(*this);
}

}  // namespace engine
