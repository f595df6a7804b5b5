// Position, rotation and scale of an object relative to its parent.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& game_object() const { return *owner_; }

  Vec3 position() const;
  void set_position(Vec3 p);
  Quat rotation() const;
  void set_rotation(Quat q);
  Vec3 euler_angles() const { return rotation().euler_angles(); }
  void set_euler_angles(Vec3 e) { set_rotation(Quat::euler(e)); }

  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p);
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat q);
  Vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
  void set_local_euler_angles(Vec3 e) { set_local_rotation(Quat::euler(e)); }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s);
  Vec3 lossy_scale() const;

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  void set_forward(Vec3 f) { set_rotation(Quat::look_rotation(f)); }

  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 euler_deg, Space space = Space::Self);
  void rotate_around(Vec3 point, Vec3 axis, float deg);
  void look_at(Vec3 target, Vec3 up = Vec3::up());

  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
  Vec3 inverse_transform_direction(Vec3 world) const { return rotation().inverse() * world; }

  Transform* parent() const { return parent_; }
  // Keeps the world pose unless told otherwise. A null parent moves the object to the root.
  void set_parent(Transform* parent, bool world_position_stays = true);
  Transform* root();
  int child_count() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  // A direct child by name, or a path of names separated by "/".
  Transform* find(std::string_view name_or_path) const;
  bool is_child_of(const Transform& other) const;
  int sibling_index() const;
  const std::vector<Transform*>& children() const { return children_; }

  // Bumped on every change of this transform or of an ancestor's (read by the physics sync).
  std::uint64_t version() const;

 private:
  friend class World;
  void touch() { ++version_; }

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_ = Vec3::one();
  std::uint64_t version_ = 1;
};

}  // namespace engine
