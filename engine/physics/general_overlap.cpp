/*
 * Turns shape descriptions into Bullet's convex shapes and asks Bullet whether two objects touch.
 * PhysicsWorld builds its own box, sphere and capsule colliders with `convex_shape` too, and calls
 * `general_overlap` on proxies it has already placed. `GeneralOverlap` instead places two
 * temporary objects and runs the same test in a private world.
 */
#include "engine/physics/general_overlap.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/shape_geometry.h"

namespace engine::detail {

std::unique_ptr<btCollisionShape> convex_shape(const ShapeDesc& d) {
  switch (d.kind) {
    case ShapeKind::Box: {
      const Vec3 h = built_half(d);
      auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
      // A thin wall keeps its thickness: the margin lies inside the box.
      box->setMargin(box_margin(d));
      return box;
    }
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(built_radius(d));
    case ShapeKind::Capsule: {
      // Bullet's capsule height runs between the cap centres, without the caps: radius 0.5 and
      // height 1 make a capsule 2 long.
      float r = built_radius(d), h = d.half_segment * 2;
      if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
      if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
      return std::make_unique<btCapsuleShape>(r, h);
    }
    case ShapeKind::Mesh:
      break;
  }
  // A mesh has no convex shape here, so callers must expect null.
  return nullptr;
}

bool general_overlap(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b) {
  struct Hit : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // One reported point is enough, whatever its distance.
      hit = true;
      return 0;
    }
  } cb;
  world.contactPairTest(&a, &b, cb);
  return cb.hit;
}

// The order matters: the world uses the three members above it, so it must be built last and
// destroyed first.
struct GeneralOverlap::Setting {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
};

GeneralOverlap::GeneralOverlap() : setting_(std::make_unique<Setting>()) {}
// Defined here because `Setting` is complete only in this file.
GeneralOverlap::~GeneralOverlap() = default;

bool GeneralOverlap::operator()(const ShapeDesc& a, const ShapeDesc& b) {
  // Declared before the collision objects, which hold plain pointers to these shapes, so the
  // shapes outlive them.
  std::unique_ptr<btCollisionShape> sa = convex_shape(a), sb = convex_shape(b);
  if (!sa || !sb) return false;
  auto place = [](btCollisionObject& o, btCollisionShape* s, const ShapeDesc& d) {
    o.setCollisionShape(s);
    o.setWorldTransform(
        btTransform(btQuaternion(d.rotation.x, d.rotation.y, d.rotation.z, d.rotation.w),
                    btVector3(d.position.x, d.position.y, d.position.z)));
    o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  };
  btCollisionObject oa, ob;
  place(oa, sa.get(), a);
  place(ob, sb.get(), b);
  return general_overlap(setting_->world, oa, ob);
}

}  // namespace engine::detail
