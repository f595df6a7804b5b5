// A capsule moved by `move` rather than by forces: the motion is swept
// through the solid colliders and slides along what it meets. The capsule is
// also a collider others meet (triggers see it move).
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class CharacterController;

// Where the last move touched something, as bits.
namespace CollisionFlags {
constexpr int None = 0;
constexpr int Sides = 1;
constexpr int Above = 2;
constexpr int Below = 4;
}  // namespace CollisionFlags

struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  Vec3 move_direction;
  float move_length = 0;
  GameObject* game_object() const;
  Rigidbody* rigidbody() const;
};

// Components on the controller's object that want its hits implement this.
class ControllerHitReceiver {
 public:
  virtual ~ControllerHitReceiver() = default;
  virtual void on_controller_collider_hit(const ControllerColliderHit& hit) = 0;
};

class CharacterController : public Behaviour<CharacterController, Collider> {
 public:
  CharacterController() { center = Vec3(0, 1, 0); }

  float radius = 0.5f;
  float height = 2.0f;
  float slope_limit = 45.0f;  // degrees; steeper ground counts as a wall
  float step_offset = 0.3f;
  float skin_width = 0.08f;
  float min_move_distance = 0.0f;

  // Moves by `motion` (world space), sliding along obstacles; returns CollisionFlags bits.
  int move(Vec3 motion);
  // Moves at `speed` (metres per second, horizontal) for this frame under gravity; true when
  // grounded.
  bool simple_move(Vec3 speed);
  bool is_grounded() const { return (flags_ & CollisionFlags::Below) != 0; }
  int collision_flags() const { return flags_; }
  // The speed of the last move.
  Vec3 velocity() const { return velocity_; }

  void append_world_triangles(std::vector<Vec3>& verts, std::vector<int>& tris) const override;
  void describe(detail::ShapeDesc& out) const override;

 private:
  int flags_ = CollisionFlags::None;
  Vec3 velocity_;
  float fall_speed_ = 0;
};

}  // namespace engine
