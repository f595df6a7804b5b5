// A navigation agent: walks its object over the world's navigation mesh to a
// destination, turning it toward where it goes and keeping clear of other
// agents. Paths are computed at once, so remaining_distance() is right in the
// frame the destination was set. The NavMesh service moves agents after
// update, on scaled time (a time scale of 0 holds them).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

// None: the agent walks straight through others (they still avoid it). The
// other levels all avoid the same way; they are kept so tuning reads as authored.
enum class ObstacleAvoidance { None, Low, Medium, High };

class NavMeshAgent : public Behaviour<NavMeshAgent> {
 public:
  // Tuning, read every frame.
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angular_speed = 120.0f;  // degrees per second
  float stopping_distance = 0.0f;
  float base_offset = 0.0f;  // the object stands this far above the mesh
  float radius = 0.5f;
  float height = 2.0f;
  bool auto_braking = true;
  bool update_position = true;  // the agent moves its object
  bool update_rotation = true;  // the agent turns its object toward its velocity
  bool is_stopped = false;      // holds the agent on its path without dropping it
  ObstacleAvoidance obstacle_avoidance = ObstacleAvoidance::High;
  int avoidance_priority = 50;  // 0 is the most important; others give way to it

  // False when the agent is off or off the mesh; the agent then keeps no path.
  bool set_destination(Vec3 target);
  Vec3 destination() const { return run_.destination; }
  // Length of the path still ahead (not reduced by the stopping distance);
  // 0 without a path, so a patrol that lost its path moves on to its next point.
  float remaining_distance() const;
  Vec3 velocity() const { return run_.velocity; }
  // The velocity the agent steers toward this frame (before acceleration).
  Vec3 desired_velocity() const { return run_.desired; }
  bool has_path() const { return run_.has_path; }
  bool path_pending() const { return false; }
  NavPathStatus path_status() const { return run_.status; }
  // The agent's own position on the mesh, then every turn, then the end.
  const std::vector<Vec3>& path_corners() const { return run_.corners; }
  bool is_on_nav_mesh() const { return run_.on_mesh; }
  // Where the agent stands on the mesh (the object is base_offset above it).
  Vec3 next_position() const { return run_.position; }
  // Puts the agent (and its object) at the nearest mesh point to `position`
  // at once, dropping its path. False when no mesh point is near.
  bool warp(Vec3 position);
  void reset_path();

  void on_enable() override;
  void on_disable() override;

 private:
  friend class NavMesh;
  // Per-run state: a copy of the component (a template instance) starts clean.
  struct Run {
    Run() = default;
    Run(const Run&) {}
    Run& operator=(const Run&) { return *this; }

    Vec3 destination;
    Vec3 position;  // on the mesh
    Vec3 velocity;
    Vec3 desired;
    Vec3 written;    // where the agent last put its object
    Vec3 path_goal;  // the destination the current path was planned for
    std::vector<Vec3> corners;
    float remaining = 0;
    NavPathStatus status = NavPathStatus::Invalid;
    bool has_path = false;
    bool on_mesh = false;
    bool registered = false;
    bool wrote = false;
    bool warned = false;
    int slot = -1;
  };
  Run run_;
};

}  // namespace engine
