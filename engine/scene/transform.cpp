/*
 * Keeps a tree of local poses and derives the world poses from them on demand. The world setters
 * convert into the parent's space and end in the local setters, whose touch() marks this transform
 * and its descendants stale. The next read of a world value refreshes the stale part of the chain.
 * Marking also reports watched transforms to the world, once each until the physics takes them.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

void Transform::set_position(Vec3 p) {
  set_local_position(parent_ ? parent_->inverse_transform_point(p) : p);
}

void Transform::set_rotation(Quat q) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  set_local_rotation(parent_ ? parent_->rotation().inverse() * q : q);
}

void Transform::set_local_position(Vec3 p) {
  local_position_ = p;
  touch();
}

void Transform::set_local_rotation(Quat q) {
  local_rotation_ = q.normalized();
  touch();
}

void Transform::set_local_scale(Vec3 s) {
  local_scale_ = s;
  touch();
}

// Multiplies axis by axis and leaves rotation out, so the result is only approximate below a
// rotated parent with uneven scale.
Vec3 Transform::lossy_scale() const {
  Vec3 s = local_scale_;
  for (Transform* p = parent_; p; p = p->parent_) s = engine::scale(s, p->local_scale_);
  return s;
}

// Recurses up to the root first, then undoes position, rotation and scale at each level, the
// reverse of transform_point.
Vec3 Transform::inverse_transform_point(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
  p = local_rotation_.inverse() * (p - local_position_);
  // An axis scaled to 0 cannot be inverted; it gives 0 rather than infinity.
  auto inv = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
  return {p.x * inv(local_scale_.x), p.y * inv(local_scale_.y), p.z * inv(local_scale_.z)};
}

void Transform::translate(Vec3 d, Space space) {
  set_position(position() + (space == Space::Self ? rotation() * d : d));
}

void Transform::rotate(Vec3 e, Space space) {
  Quat r = Quat::euler(e);
  if (space == Space::Self)
    set_local_rotation(local_rotation_ * r);
  else
    set_rotation(r * rotation());
}

void Transform::rotate_around(Vec3 point, Vec3 axis, float deg) {
  Quat r = Quat::angle_axis(deg, axis);
  set_position(point + r * (position() - point));
  set_rotation(r * rotation());
}

void Transform::look_at(Vec3 target, Vec3 up) {
  Vec3 d = target - position();
  // Closer than a millionth of a unit there is no usable direction, so the rotation stays.
  if (d.sqr_length() < 1e-12f) return;
  set_rotation(Quat::look_rotation(d, up));
}

void Transform::set_parent(Transform* parent, bool world_position_stays) {
  if (parent == parent_ || parent == this) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose must be read before relinking, because it is derived through the old parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossy_scale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (world_position_stays) {
    set_position(wp);
    set_rotation(wr);
    Vec3 ps = parent_ ? parent_->lossy_scale() : Vec3::one();
    // World scale 2 under a parent scale of 4 gives local 0.5; a parent axis of 0 keeps the world
    // value.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    local_scale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  // When the local pose is kept, no setter has run, and this alone marks the world pose stale.
  touch();
  owner_->world().object_active_changed(*owner_);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[index];
}

// Follows the first live match at each level and does not back up to try a namesake. An empty path
// returns this transform, and "a/" finds the same as "a".
Transform* Transform::find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_->name() == part && !c->owner_->is_destroying()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

bool Transform::is_child_of(const Transform& other) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

int Transform::sibling_index() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::touch() {
  if (stale_) return;
  World* world = nullptr;
  mark_stale(world);
}

void Transform::mark_stale(World*& world) {
  stale_ = true;
  // A fresh transform was read since its last change, so this is the first
  // change the physics has not heard of.
  if (watch_ && !watch_listed_) {
    if (!world) world = &owner_->world();
    watch_listed_ = true;
    world->note_moved(watch_);
  }
  for (Transform* c : children_)
    if (!c->stale_) c->mark_stale(world);
}

// Lists the number without marking anything, which also works on a transform already stale, where
// touch() returns early.
void Transform::list_watch() {
  if (!watch_ || watch_listed_) return;
  watch_listed_ = true;
  owner_->world().note_moved(watch_);
}

void Transform::refresh() const {
  if (!parent_) {
    world_position_ = local_position_;
    world_rotation_ = local_rotation_;
  } else {
    // The parent's cached rotation is read directly below, so it must be fresh by then.
    if (parent_->stale_) parent_->refresh();
    world_position_ = parent_->transform_point(local_position_);
    world_rotation_ = parent_->world_rotation_ * local_rotation_;
  }
  ++world_version_;
  stale_ = false;
}

}  // namespace engine
