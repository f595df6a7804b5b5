/*
 * Ties colliders to the PhysicsWorld and describes the shape of each kind. Enabling registers the
 * collider, which sets `physics_` and `entry_`; disabling clears `entry_` but leaves `physics_`,
 * so the destructor can still reach what the world keeps for it. Each kind fills a ShapeDesc in
 * `describe`, and bounds, closest points and triangles are all worked out from that through
 * `world_shape`.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_geometry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Names a collider for ignore pairs across its enables; never reused.
std::uint64_t g_next_serial = 1;
}  // namespace

Collider::Collider() : serial_(g_next_serial++) {}

// A copy (from a template) is a new collider: no registration, no ignore pairs.
Collider::Collider(const Collider& o)
    : Behaviour<Collider>(o),
      is_trigger(o.is_trigger),
      center(o.center),
      serial_(g_next_serial++) {}

Collider::~Collider() {
  if (!physics_) return;
  if (entry_) physics_->remove_collider(*this);
  // A collider switched off earlier has no entry, but its proxy is parked under this address,
  // where a later collider at the same address would find it.
  physics_->drop_parked(*this);
  physics_->forget_serial(serial_);
}

void Collider::on_enable() {
  world().service<PhysicsWorld>().add_collider(*this);
}

void Collider::on_disable() {
  if (physics_) physics_->disable_collider(*this);
}

Rigidbody* Collider::attached_rigidbody() const {
  // While registered, the world's record decides: a mesh collider never joins a body, so it gives
  // null even below a Rigidbody. Otherwise the hierarchy is searched.
  if (entry_) return physics_->attached_body(*this);
  return game_object().get_in_parent<Rigidbody>();
}

Bounds Collider::bounds() const {
  return detail::bounds(detail::world_shape(*this));
}

Vec3 Collider::closest_point(Vec3 p) const {
  return detail::closest_point(detail::world_shape(*this), p);
}

void Collider::ignore(Collider& other, bool ignore) {
  // Pairs are kept by serial, so they can be set before either collider is enabled and last
  // through switching off and on.
  world().service<PhysicsWorld>().ignore_collision(*this, other, ignore);
}

void BoxCollider::describe(detail::ShapeDesc& out) const {
  out.kind = detail::ShapeKind::Box;
  out.local_center = center;
  out.size = size;
}

void SphereCollider::describe(detail::ShapeDesc& out) const {
  out.kind = detail::ShapeKind::Sphere;
  out.local_center = center;
  out.radius = radius;
}

void CapsuleCollider::describe(detail::ShapeDesc& out) const {
  out.kind = detail::ShapeKind::Capsule;
  out.local_center = center;
  out.radius = radius;
  out.height = height;
  // The enum values are the axis numbers that `convex_shape` tests: 0 for X, 2 for Z, else Y.
  out.axis = static_cast<int>(direction.get());
}

void MeshCollider::describe(detail::ShapeDesc& out) const {
  out.kind = detail::ShapeKind::Mesh;
  out.local_center = center;
  // The lists are lent by pointer, so an edit in place leaves the pointers as they were; the
  // revision marks the change.
  out.vertices = &vertices;
  out.triangles = &triangles;
  out.mesh_revision = revision_;
}

namespace {
void append(const Collider& c, std::vector<Vec3>& verts, std::vector<int>& tris) {
  detail::append_triangles(detail::world_shape(c), verts, tris);
}
}  // namespace

void BoxCollider::append_world_triangles(std::vector<Vec3>& v, std::vector<int>& t) const {
  append(*this, v, t);
}
void SphereCollider::append_world_triangles(std::vector<Vec3>& v, std::vector<int>& t) const {
  append(*this, v, t);
}
void CapsuleCollider::append_world_triangles(std::vector<Vec3>& v, std::vector<int>& t) const {
  append(*this, v, t);
}
void MeshCollider::append_world_triangles(std::vector<Vec3>& v, std::vector<int>& t) const {
  append(*this, v, t);
}

}  // namespace engine
