// The navigation server of a world: the baked mesh, path and nearest-point
// queries, and the agents it moves each frame. Scene builders call bake()
// once after building the level geometry; baking the same geometry again (a
// level restarted by reloading its scene) reuses the earlier result.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_bake_cache.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace engine {

class World;
class NavMeshAgent;

enum class NavPathStatus { Complete, Partial, Invalid };

class NavMesh : public Service {
 public:
  explicit NavMesh(World& world);
  ~NavMesh() override;

  // Used by the next bake.
  NavBakeSettings settings;
  // Agents on their way pull only the start of their paths straight again
  // each frame and keep the rest, which comes out the same; false pulls the
  // whole path every time (tests compare the two).
  bool reuse_corners = true;
  // How many times an agent's kept corners stood in for a full pull.
  std::uint64_t kept_corner_uses() const;
  // Nearest-point searches pass over polygons whose bounding boxes lie no
  // nearer than the best polygon found so far, which gives the same answers;
  // false tests every polygon in the search box (tests compare the two).
  bool skip_far_polygons = true;
  // How many polygons the searches passed over that way.
  std::uint64_t far_polygons_skipped() const;
  // Bakes kept between processes (none unless a folder is given).
  NavBakeCache disk_cache;

  // Collects every enabled, solid collider of active objects under an enabled
  // NavMeshSource and bakes them at once. False (and one log line) when
  // nothing walkable came out; agents then stay where they are.
  bool bake(World& world);
  bool bake_from(const NavGeometry& geometry);
  // The triangles bake(World&) would use.
  static NavGeometry collect(World& world);
  void clear();
  bool has_mesh() const;
  int polygon_count() const;

  // The nearest point of the mesh within `max_dist` of `p`.
  bool sample_position(Vec3 p, float max_dist, Vec3& out) const;
  // The corners of the shortest path, starting at `from` and ending at `to`
  // (or the reachable point nearest to it; the status says Partial then).
  NavPathStatus calculate_path(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
  // Walks the mesh surface from `from` toward `to`: true, with the point where
  // it stopped, when an edge of the mesh is in the way (or `from` is off it).
  bool raycast(Vec3 from, Vec3 to, Vec3& hit) const;

  // Service hooks: agents move after update, on the scaled frame time.
  int order() const override { return 100; }
  void after_update(World& world) override;
  void scene_unloaded(World& world) override;

  // How long the last real bake took, in milliseconds (0 when cached).
  double last_bake_ms() const { return last_bake_ms_; }

 private:
  friend class NavMeshAgent;
  struct Impl;
  struct AgentState;

  // Called by the agent component.
  void agent_enabled(NavMeshAgent& agent);
  void agent_disabled(NavMeshAgent& agent);
  bool agent_set_destination(NavMeshAgent& agent, Vec3 target);
  bool agent_warp(NavMeshAgent& agent, Vec3 position);
  void agent_reset_path(NavMeshAgent& agent);

  bool load(const std::vector<std::uint8_t>& data);
  void replace_agents();

  World& world_;
  std::unique_ptr<Impl> impl_;
  double last_bake_ms_ = 0;
  bool logged_empty_ = false;
};

}  // namespace engine
