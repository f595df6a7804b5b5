// Colliders: the shapes physics sees on an object. A collider takes part
// while it is enabled on an active object; it moves with its object (by a
// body, an agent or a plain transform change) and, when an ancestor has a
// Rigidbody, belongs to that body.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/physics/shape_field.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ShapeDesc;
struct ColliderEntry;
}  // namespace detail

class Collider : public Behaviour<Collider> {
 public:
  ~Collider() override;

  // May be switched at run time; the change applies at the next physics step
  // or query, and the collider starts afresh (its pairs report enter again).
  ShapeField<bool> is_trigger = false;
  // Offset of the shape in the object's local space.
  ShapeField<Vec3> center;

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attached_rigidbody() const;
  Bounds bounds() const;
  // The point of the shape nearest to `p`; `p` itself when it lies inside.
  Vec3 closest_point(Vec3 p) const;
  // Stops (or resumes) contacts and trigger reports between the two colliders.
  void ignore(Collider& other, bool ignore = true);

  // The shape as world triangles, appended (indices offset into `verts`).
  virtual void append_world_triangles(std::vector<Vec3>& verts, std::vector<int>& tris) const = 0;

  void on_enable() final;
  void on_disable() final;

  // Internal: the shape in world space.
  virtual void describe(detail::ShapeDesc& out) const = 0;
  std::uint64_t serial() const { return serial_; }

 protected:
  Collider();
  Collider(const Collider& o);

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics_ = nullptr;
  detail::ColliderEntry* entry_ = nullptr;
  std::uint64_t serial_;
};

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  ShapeField<Vec3> size = Vec3::one();
  void append_world_triangles(std::vector<Vec3>& verts, std::vector<int>& tris) const override;
  void describe(detail::ShapeDesc& out) const override;
};

// The ground of a flat terrain: a slab whose top face is the terrain's
// surface, with the terrain's corner at the object's position.
class TerrainCollider : public Behaviour<TerrainCollider, BoxCollider> {
 public:
  static constexpr float kThickness = 1.0f;
  // Fits the slab to a terrain of `terrain_size` (x across, z along).
  void fit(Vec3 terrain_size) {
    size = {terrain_size.x, kThickness, terrain_size.z};
    center = {terrain_size.x * 0.5f, -kThickness * 0.5f, terrain_size.z * 0.5f};
  }
};

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  ShapeField<float> radius = 0.5f;
  void append_world_triangles(std::vector<Vec3>& verts, std::vector<int>& tris) const override;
  void describe(detail::ShapeDesc& out) const override;
};

// Axis of a capsule in the object's local space.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  ShapeField<float> radius = 0.5f;
  ShapeField<float> height = 2.0f;  // end to end, caps included
  ShapeField<CapsuleDirection> direction = CapsuleDirection::Y;
  void append_world_triangles(std::vector<Vec3>& verts, std::vector<int>& tris) const override;
  void describe(detail::ShapeDesc& out) const override;
};

// Static triangle mesh for level geometry. It never moves with a body; set
// the mesh before the collider is enabled (or call `refresh` after a change).
class MeshCollider : public Behaviour<MeshCollider, Collider> {
 public:
  std::vector<Vec3> vertices;  // local space
  std::vector<int> triangles;  // three indices per triangle
  void refresh() { ++revision_; }
  std::uint64_t revision() const { return revision_; }
  void append_world_triangles(std::vector<Vec3>& verts, std::vector<int>& tris) const override;
  void describe(detail::ShapeDesc& out) const override;

 private:
  std::uint64_t revision_ = 0;
};

}  // namespace engine
