// Holds its object's Rigidbody to the world on one axis: the body may only
// turn about `axis` through `anchor` (both local to the object), as a door
// leaf on its hinges. Destroying or disabling the joint lets the body go.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

class HingeJoint : public Behaviour<HingeJoint> {
 public:
  HingeJoint() = default;
  HingeJoint(const HingeJoint& o) : Behaviour<HingeJoint>(o), anchor(o.anchor), axis(o.axis) {}
  ~HingeJoint() override;

  // Read when the joint takes hold (its first physics step after it is enabled).
  Vec3 anchor;
  Vec3 axis{0, 1, 0};

  // Degrees turned about the axis since the joint took hold; 0 while it holds nothing.
  float angle() const;
  // True while the joint holds a simulated body.
  bool holding() const;

  void on_enable() final;
  void on_disable() final;

 private:
  PhysicsWorld* physics_ = nullptr;
};

}  // namespace engine
