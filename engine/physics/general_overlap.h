// Internal to the physics module: the Bullet shapes our convex colliders
// become, and the general overlap test on them (Bullet's closest points),
// which the trigger pass falls back to where the exact tests leave a pair.
#pragma once

#include <memory>

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;

namespace engine::detail {

struct ShapeDesc;

// The physics shape of a box, sphere or capsule at its scaled dimensions.
std::unique_ptr<btCollisionShape> convex_shape(const ShapeDesc& d);

// True when the world's closest-point test finds a contact between the two.
bool general_overlap(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b);

// The same test on two convex shapes placed where they stand, in a world of
// its own: what the trigger pass would decide without the exact tests.
class GeneralOverlap {
 public:
  GeneralOverlap();
  ~GeneralOverlap();
  bool operator()(const ShapeDesc& a, const ShapeDesc& b);

 private:
  struct Setting;
  std::unique_ptr<Setting> setting_;
};

}  // namespace engine::detail
