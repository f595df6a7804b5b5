// Position, rotation and scale of an object relative to its parent.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class World;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& game_object() const { return *owner_; }

  Vec3 position() const {
    if (stale_) refresh();
    return world_position_;
  }
  void set_position(Vec3 p);
  Quat rotation() const {
    if (stale_) refresh();
    return world_rotation_;
  }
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

  Vec3 transform_point(Vec3 local) const {
    const Transform* t = this;
    do {
      local = t->local_rotation_ * engine::scale(local, t->local_scale_) + t->local_position_;
      t = t->parent_;
    } while (t);
    return local;
  }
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

  // Moves on every change of this transform or of an ancestor's, and when the
  // object moves in the hierarchy (read by the physics sync to pass over what
  // stood still). Only equality with an earlier read means anything.
  std::uint64_t version() const {
    if (stale_) refresh();
    return world_version_;
  }

  // Internal: a number the physics gives a transform it keeps colliders of
  // (0: none). Whenever the transform or an ancestor changes after a read,
  // the world lists the number (World::moved_watches), so the physics sync
  // visits only the colliders that may have moved. A number is listed once
  // until the physics takes the list, so the list never outgrows the
  // watched transforms however long no sync runs (a paused game).
  std::uint32_t watch() const { return watch_; }
  void set_watch(std::uint32_t id) {
    watch_ = id;
    watch_listed_ = false;
  }
  void list_watch();
  void watch_taken() { watch_listed_ = false; }

 private:
  friend class World;
  void touch();
  // The world pose is kept until this transform or an ancestor changes. A
  // stale transform has only stale descendants, so marking stops at the first
  // one already marked and a read refreshes only the stale part of the chain,
  // with the same float operations in the same order as a walk to the root.
  // `world` is the owners' (a tree lives in one world), read from the first
  // owner that lists a watch and passed on, so the others' owners stay unread.
  void mark_stale(World*& world);
  void refresh() const;

  // What marking reads comes first, side by side (the flags, the watch and
  // the children), then the poses a refresh reads and writes.
  mutable bool stale_ = true;
  bool watch_listed_ = false;
  std::uint32_t watch_ = 0;
  std::vector<Transform*> children_;
  Transform* parent_ = nullptr;
  GameObject* owner_;
  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_ = Vec3::one();
  mutable Vec3 world_position_;
  mutable Quat world_rotation_;
  // Counts the refreshes: each follows a change here or above, so the count
  // moves with every change and never comes back to an earlier value.
  mutable std::uint64_t world_version_ = 0;
};

}  // namespace engine
