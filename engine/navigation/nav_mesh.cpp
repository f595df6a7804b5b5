#include "engine/navigation/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/prefetch.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_nearest.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr int kMaxPath = 1024;   // polygons in one path
constexpr int kMaxCorners = 64;  // corners looked at ahead of an agent
constexpr int kMaxNodes = 4096;  // search nodes of one path query
constexpr int kCacheSize = 4;
// Corners that start or cross something other than plain floor: never kept.
constexpr unsigned char kNotPlain = DT_STRAIGHTPATH_START | DT_STRAIGHTPATH_OFFMESH_CONNECTION;
// A kept first corner lies clearly beyond the agent's own place.
constexpr float kAnchorAway = 0.02f;
// How far an agent looks for the mesh when it is placed or moved by hand...
constexpr float kPlaceExtents[3] = {2.0f, 4.0f, 2.0f};
// ...and how far a destination may lie off the mesh and still be walked to.
constexpr float kDestinationExtents[3] = {10.0f, 10.0f, 10.0f};
constexpr float kArriveEpsilon = 0.01f;
// A move of the object by something else longer than this plans a new path;
// shorter ones slide the agent along the mesh and keep its corridor.
constexpr float kReplanJump = 2.0f;

// Agents are bucketed in cells this wide for neighbour searches: about the
// distance an agent looks ahead for others at walking speed.
constexpr float kGridCell = 4.0f;
// Below this many agents on the mesh a search of the sorted cells costs less
// than a table of them.
constexpr std::size_t kBoxAgents = 32;

struct FreeMesh {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct FreeQuery {
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

void to_f(Vec3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
Vec3 from_f(const float* f) {
  return {f[0], f[1], f[2]};
}
Vec3 flat(Vec3 v) {
  return {v.x, 0, v.z};
}
bool finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Kept answers match only the very same coordinates.
bool same_bits(Vec3 a, Vec3 b) {
  return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

std::uint64_t geometry_key(const NavGeometry& g, const NavBakeSettings& s) {
  std::uint64_t h = 1469598103934665603ull;
  h = fnv(h, g.vertices.data(), g.vertices.size() * sizeof(Vec3));
  h = fnv(h, g.indices.data(), g.indices.size() * sizeof(int));
  h = fnv(h, g.walkable.data(), g.walkable.size());
  const float fields[] = {s.agent_radius, s.agent_height, s.max_climb,      s.max_slope,
                          s.cell_size,    s.cell_height,  s.min_region_area};
  return fnv(h, fields, sizeof(fields));
}

}  // namespace

struct NavMesh::AgentState {
  Ref<NavMeshAgent> agent;
  dtPathCorridor corridor;
  std::uint64_t seq = 0;  // registration order: breaks avoidance ties
  bool in_use = false;
  // The corners past the first, as last worked out in full (see Impl::walked_corners).
  struct KeptCorners {
    std::uint64_t generation = 0;  // of the mesh; 0: nothing kept
    Vec3 first, target;
    dtPolyRef first_poly = 0;
    std::vector<Vec3> rest;
    std::vector<dtPolyRef> path;  // the corridor from first_poly on
  } kept;
};

struct NavMesh::Impl {
  std::unique_ptr<dtNavMesh, FreeMesh> mesh;
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
  dtQueryFilter filter;
  int polygons = 0;
  std::vector<std::unique_ptr<AgentState>> slots;
  std::vector<int> free_slots;
  std::vector<int> order;  // slots in registration order
  std::uint64_t next_seq = 1;
  std::vector<std::pair<std::uint64_t, std::shared_ptr<const NavBakeResult>>> cache;

  // Queries on an unchanged mesh are pure, and the same ones come every
  // frame: the guiding arrow and the autopilot both plan from the hero to one
  // goal, and agents keep heading to the same waypoints. The destination
  // search box is wide and costs more than the path itself, so recent answers
  // are kept, keyed by the exact coordinates, and dropped with the mesh.
  std::uint64_t mesh_generation = 1;
  struct NearestAnswer {
    std::uint64_t generation = 0;
    const float* extents = nullptr;
    Vec3 p;
    bool found = false;
    dtPolyRef ref = 0;
    Vec3 at;
  };
  std::array<NearestAnswer, 8> nearest_answers;
  std::size_t next_nearest_answer = 0;
  struct PathAnswer {
    std::uint64_t generation = 0;
    Vec3 from, to;
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;
  };
  std::array<PathAnswer, 4> path_answers;
  std::size_t next_path_answer = 0;
  dtPathCorridor scratch_corridor;
  const NavMesh* owner = nullptr;
  // Keeps each polygon's box for the nearest-point searches.
  mutable detail::NearestPolySearch nearest_search;
  bool reuse_corners = true;  // NavMesh::reuse_corners, taken at each use
  std::uint64_t kept_corner_uses = 0;

  // Scratch buffers for one agent at a time.
  std::vector<dtPolyRef> path = std::vector<dtPolyRef>(kMaxPath);
  float corner_verts[kMaxCorners * 3];
  unsigned char corner_flags[kMaxCorners];
  dtPolyRef corner_polys[kMaxCorners];

  bool nearest(Vec3 p, const float* extents, dtPolyRef& ref, Vec3& out) const {
    if (!query || !finite(p)) return false;
    float c[3], pt[3];
    to_f(p, c);
    ref = 0;
    const dtStatus found =
        owner->skip_far_polygons
            ? nearest_search.find(*query, mesh_generation, c, extents, filter, &ref, pt)
            : query->findNearestPoly(c, extents, &filter, &ref, pt);
    if (dtStatusFailed(found) || !ref) return false;
    out = from_f(pt);
    return true;
  }

  // nearest() through the kept answers.
  bool nearest_kept(Vec3 p, const float* extents, dtPolyRef& ref, Vec3& out) {
    if (!query || !finite(p)) return false;
    for (const NearestAnswer& a : nearest_answers)
      if (a.generation == mesh_generation && a.extents == extents && same_bits(a.p, p)) {
        ref = a.ref;
        out = a.at;
        return a.found;
      }
    NearestAnswer& a = nearest_answers[next_nearest_answer];
    next_nearest_answer = (next_nearest_answer + 1) % nearest_answers.size();
    a.found = nearest(p, extents, a.ref, a.at);
    a.generation = mesh_generation;
    a.extents = extents;
    a.p = p;
    ref = a.ref;
    out = a.at;
    return a.found;
  }

  // Plans a path from the agent's place to `target`; the corridor then runs
  // from start to the reachable point nearest the target.
  NavPathStatus plan(dtPathCorridor& corridor, dtPolyRef start, Vec3 from, Vec3 target) {
    dtPolyRef end = 0;
    Vec3 end_pt;
    if (!nearest_kept(target, kDestinationExtents, end, end_pt)) return NavPathStatus::Invalid;
    float a[3], b[3];
    to_f(from, a);
    to_f(end_pt, b);
    int n = 0;
    dtStatus st = query->findPath(start, end, a, b, &filter, path.data(), &n, kMaxPath);
    if (dtStatusFailed(st) || n == 0) return NavPathStatus::Invalid;
    bool partial = path[n - 1] != end;
    if (partial) {
      float closest[3];
      query->closestPointOnPoly(path[n - 1], b, closest, nullptr);
      dtVcopy(b, closest);
    }
    corridor.reset(start, a);
    corridor.setCorridor(b, path.data(), n);
    return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  }

  // The corners ahead (agent position first) and the path length through them.
  float corners(dtPathCorridor& corridor, std::vector<Vec3>& out) {
    int n = corridor.findCorners(corner_verts, corner_flags, corner_polys, kMaxCorners, query.get(),
                                 &filter);
    return lay_out(corridor, n, out);
  }

  // corners() for an agent on its way. Its path is pulled straight from where
  // it stands, and each corner starts the pull afresh from that corner: what
  // lies past a corner depends only on the corner, the polygons from the
  // corner's on and the target. While an agent walks toward the same corner
  // along the same corridor, only the pull up to that corner is done again,
  // and the rest, bit for bit what a full pull gives, is taken from the last.
  float walked_corners(AgentState& st, std::vector<Vec3>& out) {
    dtPathCorridor& corridor = st.corridor;
    AgentState::KeptCorners& k = st.kept;
    const Vec3 target = from_f(corridor.getTarget());
    if (reuse_corners && k.generation == mesh_generation && same_bits(k.target, target)) {
      // The first corner and the one after it: the first is then final.
      int n =
          corridor.findCorners(corner_verts, corner_flags, corner_polys, 3, query.get(), &filter);
      const bool plain =
          n > 0 && !(corner_flags[0] & kNotPlain) && !(corner_flags[n - 1] & kNotPlain);
      if (plain && n <= 2 && (corner_flags[n - 1] & DT_STRAIGHTPATH_END))
        return lay_out(corridor, n, out);  // the whole of it
      if (plain && n == 2 && corner_polys[0] == k.first_poly &&
          same_bits(from_f(corner_verts), k.first) &&
          same_bits(from_f(corner_verts + 3), k.rest[0]) && same_path_on(corridor, k)) {
        for (std::size_t i = 0; i < k.rest.size(); ++i) to_f(k.rest[i], corner_verts + 3 * (i + 1));
        ++kept_corner_uses;
        return lay_out(corridor, static_cast<int>(k.rest.size()) + 1, out);
      }
    }
    int n = corridor.findCorners(corner_verts, corner_flags, corner_polys, kMaxCorners, query.get(),
                                 &filter);
    keep_corners(st, n, target);
    return lay_out(corridor, n, out);
  }

  // Keeps a full pull's corners past the first, when the first is a corner of
  // the pull (not the agent's own place), lies on a polygon the corridor
  // holds once, and the pull was not cut short.
  void keep_corners(AgentState& st, int n, Vec3 target) {
    AgentState::KeptCorners& k = st.kept;
    k.generation = 0;
    if (!reuse_corners || n < 2 || n >= kMaxCorners || !corner_polys[0]) return;
    for (int i = 0; i < n; ++i)
      if (corner_flags[i] & kNotPlain) return;
    const Vec3 first = from_f(corner_verts);
    const Vec3 pos = from_f(st.corridor.getPos());
    if (flat(first - pos).sqr_length() <= kAnchorAway * kAnchorAway) return;
    const dtPolyRef* path_polys = st.corridor.getPath();
    const int count = st.corridor.getPathCount();
    const dtPolyRef* at = std::find(path_polys, path_polys + count, corner_polys[0]);
    if (at == path_polys + count ||
        std::find(at + 1, path_polys + count, *at) != path_polys + count)
      return;
    k.generation = mesh_generation;
    k.first = first;
    k.target = target;
    k.first_poly = corner_polys[0];
    k.rest.clear();
    for (int i = 1; i < n; ++i) k.rest.push_back(from_f(corner_verts + 3 * i));
    k.path.assign(at, path_polys + count);
  }

  static bool same_path_on(const dtPathCorridor& corridor, const AgentState::KeptCorners& k) {
    const dtPolyRef* path_polys = corridor.getPath();
    const int count = corridor.getPathCount();
    const dtPolyRef* at = std::find(path_polys, path_polys + count, k.first_poly);
    return static_cast<std::size_t>(path_polys + count - at) == k.path.size() &&
           std::equal(k.path.begin(), k.path.end(), at);
  }

  // Lays out the first `n` corners of corner_verts after the agent's place.
  float lay_out(const dtPathCorridor& corridor, int n, std::vector<Vec3>& out) const {
    out.clear();
    Vec3 pos = from_f(corridor.getPos());
    out.push_back(pos);
    float length = 0;
    Vec3 prev = pos;
    for (int i = 0; i < n; ++i) {
      Vec3 c = from_f(corner_verts + i * 3);
      length += distance(prev, c);
      out.push_back(c);
      prev = c;
    }
    Vec3 target = from_f(corridor.getTarget());
    // Beyond the corners we looked at, count the rest as a straight line.
    if (n == kMaxCorners && !(corner_flags[n - 1] & DT_STRAIGHTPATH_END)) {
      length += distance(prev, target);
      out.push_back(target);
    } else if (n == 0 && distance(prev, target) > 1e-4f) {
      length += distance(prev, target);
      out.push_back(target);
    }
    return length;
  }

  static void write_object(NavMeshAgent& a, Vec3 pos) {
    if (!a.update_position) return;
    a.transform().set_position(pos + Vec3::up() * a.base_offset);
  }

  static void drop_path(NavMeshAgent& a) {
    auto& r = a.run_;
    r.has_path = false;
    r.status = NavPathStatus::Invalid;
    r.corners.clear();
    r.remaining = 0;
    r.velocity = r.desired = Vec3::zero();
  }

  // Puts an agent on the mesh point nearest `at`; off the mesh when none is near.
  bool place(NavMeshAgent& a, dtPathCorridor& corridor, Vec3 at) {
    auto& r = a.run_;
    dtPolyRef ref;
    Vec3 pt;
    if (!nearest(at, kPlaceExtents, ref, pt)) {
      r.on_mesh = false;
      drop_path(a);
      r.written = a.transform().position();
      return false;
    }
    float f[3];
    to_f(pt, f);
    corridor.reset(ref, f);
    r.position = pt;
    r.on_mesh = true;
    write_object(a, pt);
    r.written = a.transform().position();
    return true;
  }

  // The frame pass (see after_update).
  std::vector<std::pair<AgentState*, NavMeshAgent*>> agents;
  std::vector<Vec3> desired;
  // Agents on the mesh bucketed by cell and sorted, so neighbour searches
  // look at nearby agents only and always in the same order.
  std::vector<std::pair<std::int64_t, int>> grid;
  // Where each cell's agents lie in `grid`, for every cell of the box round
  // the agents; left empty when the agents are too spread out for the box to
  // pay, and the searches then look the cells up in `grid` itself.
  std::vector<std::pair<int, int>> box;
  int box_x = 0, box_z = 0, box_w = 0, box_h = 0;
  float max_radius = 0;
  static std::int64_t cell_key(int ix, int iz) {
    return (static_cast<std::int64_t>(ix) << 32) ^ static_cast<std::uint32_t>(iz);
  }
  static int cell_of(float v) { return static_cast<int>(std::floor(v / kGridCell)); }
  void build_grid();
  template <class F>
  void for_near(const NavMeshAgent& a, float reach, F&& f) const {
    float r = reach + a.radius + max_radius;
    Vec3 p = a.run_.position;
    const int z0 = cell_of(p.z - r), z1 = cell_of(p.z + r);
    if (!box.empty()) {
      const int x_lo = std::max(cell_of(p.x - r), box_x);
      const int x_hi = std::min(cell_of(p.x + r), box_x + box_w - 1);
      const int z_lo = std::max(z0, box_z), z_hi = std::min(z1, box_z + box_h - 1);
      for (int ix = x_lo; ix <= x_hi; ++ix)
        for (int iz = z_lo; iz <= z_hi; ++iz) {
          auto [k, end] = box[static_cast<std::size_t>(ix - box_x) * box_h + (iz - box_z)];
          for (; k < end; ++k) {
            const NavMeshAgent& b = *agents[grid[k].second].second;
            if (neighbours(a, b, reach)) f(b);
          }
        }
      return;
    }
    for (int ix = cell_of(p.x - r); ix <= cell_of(p.x + r); ++ix) {
      // One row's cells lie side by side in the sorted grid, those with a
      // negative z after the others: a search per run of one sign visits
      // them in the same order as one search per cell would.
      for_row(ix, z0, std::min(z1, -1), a, reach, f);
      for_row(ix, std::max(z0, 0), z1, a, reach, f);
    }
  }
  template <class F>
  void for_row(int ix, int z0, int z1, const NavMeshAgent& a, float reach, F& f) const {
    if (z0 > z1) return;
    const std::int64_t last = cell_key(ix, z1);
    auto it = std::lower_bound(grid.begin(), grid.end(), std::pair{cell_key(ix, z0), -1});
    for (; it != grid.end() && it->first <= last; ++it) {
      const NavMeshAgent& b = *agents[it->second].second;
      if (neighbours(a, b, reach)) f(b);
    }
  }
  // An agent's frame reads its component, its state and corridor, their
  // buffers and the polygons it stands on and walks to, each a line or two
  // of its own; fetched in stages ahead of the walk, the next agents' misses
  // overlap this one's work. Each stage reads only what the one before
  // fetched.
  static constexpr std::size_t kFetchAhead = 3;
  void fetch_ahead(std::size_t i) const {
    const std::size_t n = agents.size();
    if (i + 4 * kFetchAhead < n) {
      auto [st, a] = agents[i + 4 * kFetchAhead];
      prefetch(a, sizeof(NavMeshAgent));
      prefetch(st, sizeof(AgentState));
    }
    if (i + 3 * kFetchAhead < n) {
      auto [st, a] = agents[i + 3 * kFetchAhead];
      const std::size_t polys = static_cast<std::size_t>(std::min(st->corridor.getPathCount(), 16));
      prefetch(st->corridor.getPath(), polys * sizeof(dtPolyRef));
      prefetch(a->run_.corners.data(), a->run_.corners.size() * sizeof(Vec3));
      prefetch(st->kept.rest.data(), st->kept.rest.size() * sizeof(Vec3));
      prefetch(st->kept.path.data(),
               std::min<std::size_t>(st->kept.path.size(), 16) * sizeof(dtPolyRef));
      prefetch(&a->transform(), sizeof(Transform));
    }
    if (i + 2 * kFetchAhead < n)
      for_walked_polys(i + 2 * kFetchAhead, [](const dtMeshTile& tile, const dtPoly& poly) {
        prefetch(&poly, sizeof(dtPoly));
        prefetch(tile.detailMeshes + (&poly - tile.polys), sizeof(dtPolyDetail));
      });
    if (i + kFetchAhead < n)
      for_walked_polys(i + kFetchAhead, [](const dtMeshTile& tile, const dtPoly& poly) {
        for (int v = 0; v < poly.vertCount; ++v)
          prefetch(tile.verts + poly.verts[v] * 3, 3 * sizeof(float));
        if (poly.firstLink != DT_NULL_LINK)
          prefetch(tile.links + poly.firstLink, poly.vertCount * sizeof(dtLink));
        const dtPolyDetail& d = tile.detailMeshes[&poly - tile.polys];
        prefetch(tile.detailVerts + d.vertBase * 3, d.vertCount * 3 * sizeof(float));
        prefetch(tile.detailTris + d.triBase * 4, d.triCount * 4);
      });
  }
  // The floor polygons an agent's step reads most: the one it stands on, the
  // next, and the last of its corridor.
  template <class F>
  void for_walked_polys(std::size_t index, F&& f) const {
    auto [st, a] = agents[index];
    const int count = st->corridor.getPathCount();
    if (!a->run_.on_mesh || count <= 0) return;
    const dtPolyRef* path_polys = st->corridor.getPath();
    for (dtPolyRef ref :
         {path_polys[0], path_polys[std::min(count - 1, 1)], path_polys[count - 1]}) {
      const dtMeshTile* tile = nullptr;
      const dtPoly* poly = nullptr;
      if (ref && dtStatusSucceed(mesh->getTileAndPolyByRef(ref, &tile, &poly)) &&
          poly->getType() == DT_POLYTYPE_GROUND && tile->detailMeshes)
        f(*tile, *poly);
    }
  }
  void follow_object(NavMeshAgent& a, AgentState& st);
  Vec3 steer(std::size_t index);
  Vec3 avoid(std::size_t index, Vec3 want) const;
  Vec3 separate(std::size_t index, Vec3 want, float max_speed, bool by_walkers_only) const;
  bool neighbours(const NavMeshAgent& a, const NavMeshAgent& b, float reach) const;
  bool more_important(const NavMeshAgent& x, const NavMeshAgent& y) const;
  void advance(NavMeshAgent& a, AgentState& st, Vec3 want, float dt);

  void stand_still(NavMeshAgent& a, dtPathCorridor& corridor) {
    float f[3];
    to_f(a.run_.position, f);
    dtPolyRef ref = corridor.getFirstPoly();
    corridor.reset(ref, f);
    drop_path(a);
  }
};

NavMesh::NavMesh(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  impl_->filter.setIncludeFlags(0xffff);
  impl_->filter.setExcludeFlags(0);
  impl_->scratch_corridor.init(kMaxPath);
}

NavMesh::~NavMesh() = default;

// --- baking and queries ------------------------------------------------------

bool NavMesh::bake_from(const NavGeometry& geometry) {
  std::uint64_t key = geometry_key(geometry, settings);
  std::shared_ptr<const NavBakeResult> result;
  for (auto& [k, r] : impl_->cache)
    if (k == key) result = r;
  last_bake_ms_ = 0;
  auto bake_now = [&] {
    auto t0 = std::chrono::steady_clock::now();
    auto baked = std::make_shared<NavBakeResult>(bake_nav_data(geometry, settings));
    last_bake_ms_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!baked->data.empty()) {
      if (impl_->cache.size() >= kCacheSize) impl_->cache.erase(impl_->cache.begin());
      impl_->cache.push_back({key, baked});
      if (disk_cache.enabled() && !disk_cache.write(key, *baked))
        world_.log().warning("Navigation: could not write the bake cache " + disk_cache.path(key));
    }
    return baked;
  };
  if (!result && disk_cache.enabled()) {
    std::string why;
    if (auto stored = disk_cache.read(key, &why)) {
      auto from_disk = std::make_shared<const NavBakeResult>(std::move(*stored));
      // Whole and checked, yet the mesh must still take it.
      if (load(from_disk->data)) {
        if (impl_->cache.size() >= kCacheSize) impl_->cache.erase(impl_->cache.begin());
        impl_->cache.push_back({key, from_disk});
        result = from_disk;
      } else {
        why = "corrupt: the mesh did not load";
      }
    }
    if (!result) {
      if (why == "missing")
        world_.log().info("Navigation: no bake cache at " + disk_cache.path(key) +
                          "; baking and keeping it");
      else
        world_.log().warning("Navigation: the bake cache " + disk_cache.path(key) + " is " + why +
                             "; baking afresh");
    }
  }
  if (!result) result = bake_now();
  if (result->data.empty() || !load(result->data)) {
    clear();
    std::string why = result->data.empty() ? result->error : "the baked data did not load";
    bool plain = why == "no geometry" || why == "no walkable geometry";
    world_.log().warning("Navigation: the scene has no walkable geometry" +
                         (plain ? std::string() : " (" + why + ")") +
                         "; agents stay where they are");
    logged_empty_ = true;
    return false;
  }
  impl_->polygons = result->polygons;
  replace_agents();
  return true;
}

bool NavMesh::load(const std::vector<std::uint8_t>& data) {
  // The mesh patches its tile data in place, so each load gets its own copy.
  auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
  if (!copy) return false;
  std::memcpy(copy, data.data(), data.size());
  std::unique_ptr<dtNavMesh, FreeMesh> mesh(dtAllocNavMesh());
  // A mesh that failed to take the tile did not take ownership of it either.
  if (!mesh || dtStatusFailed(mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
    dtFree(copy);
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kMaxNodes))) return false;
  impl_->query = std::move(query);
  impl_->mesh = std::move(mesh);
  ++impl_->mesh_generation;
  return true;
}

void NavMesh::clear() {
  impl_->query.reset();
  impl_->mesh.reset();
  ++impl_->mesh_generation;
  impl_->polygons = 0;
  // Agents keep their places but lose the mesh under them.
  for (int s : impl_->order) {
    NavMeshAgent* a = impl_->slots[s]->agent.get();
    if (!a) continue;
    a->run_.on_mesh = false;
    a->run_.has_path = false;
    a->run_.status = NavPathStatus::Invalid;
    a->run_.corners.clear();
    a->run_.velocity = a->run_.desired = Vec3::zero();
  }
}

std::uint64_t NavMesh::kept_corner_uses() const {
  return impl_->kept_corner_uses;
}

std::uint64_t NavMesh::far_polygons_skipped() const {
  return impl_->nearest_search.skipped();
}

bool NavMesh::has_mesh() const {
  return impl_->mesh != nullptr;
}
int NavMesh::polygon_count() const {
  return impl_->polygons;
}

bool NavMesh::sample_position(Vec3 p, float max_dist, Vec3& out) const {
  if (!(max_dist > 0)) return false;
  float ext[3] = {max_dist, max_dist, max_dist};
  dtPolyRef ref;
  Vec3 found;
  if (!impl_->nearest(p, ext, ref, found) || distance(found, p) > max_dist) return false;
  out = found;
  return true;
}

NavPathStatus NavMesh::calculate_path(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  Impl& m = *impl_;
  for (const Impl::PathAnswer& a : m.path_answers)
    if (a.generation == m.mesh_generation && same_bits(a.from, from) && same_bits(a.to, to)) {
      corners = a.corners;
      return a.status;
    }
  Impl::PathAnswer& a = m.path_answers[m.next_path_answer];
  m.next_path_answer = (m.next_path_answer + 1) % m.path_answers.size();
  a.generation = m.mesh_generation;
  a.from = from;
  a.to = to;
  a.corners.clear();
  a.status = NavPathStatus::Invalid;
  dtPolyRef start;
  Vec3 start_pt;
  if (m.nearest(from, kPlaceExtents, start, start_pt)) {
    a.status = m.plan(m.scratch_corridor, start, start_pt, to);
    if (a.status != NavPathStatus::Invalid) m.corners(m.scratch_corridor, a.corners);
  }
  corners = a.corners;
  return a.status;
}

bool NavMesh::raycast(Vec3 from, Vec3 to, Vec3& hit) const {
  dtPolyRef start;
  Vec3 start_pt;
  hit = from;
  if (!impl_->nearest(from, kPlaceExtents, start, start_pt)) return true;
  float a[3], b[3], normal[3];
  to_f(start_pt, a);
  to_f(to, b);
  float t = 0;
  int n = 0;
  impl_->query->raycast(start, a, b, &impl_->filter, &t, normal, impl_->path.data(), &n, kMaxPath);
  if (t >= 1.0f) {
    hit = to;
    return false;
  }
  hit = start_pt + (to - start_pt) * t;
  return true;
}

void NavMesh::scene_unloaded(World&) {
  clear();
  logged_empty_ = false;
}

// --- agents ------------------------------------------------------------------

void NavMesh::agent_enabled(NavMeshAgent& a) {
  auto& r = a.run_;
  if (r.registered) return;
  int s;
  if (!impl_->free_slots.empty()) {
    s = impl_->free_slots.back();
    impl_->free_slots.pop_back();
  } else {
    s = static_cast<int>(impl_->slots.size());
    impl_->slots.push_back(std::make_unique<AgentState>());
    impl_->slots.back()->corridor.init(kMaxPath);
  }
  AgentState& st = *impl_->slots[s];
  st.agent = &a;
  st.seq = impl_->next_seq++;
  st.in_use = true;
  impl_->order.push_back(s);
  r.slot = s;
  r.registered = true;
  Impl::drop_path(a);
  r.on_mesh = false;
  r.written = a.transform().position();
  if (has_mesh())
    impl_->place(a, st.corridor, a.transform().position() - Vec3::up() * a.base_offset);
}

void NavMesh::agent_disabled(NavMeshAgent& a) {
  auto& r = a.run_;
  if (!r.registered) return;
  int s = r.slot;
  impl_->slots[s]->agent.reset();
  impl_->slots[s]->in_use = false;
  impl_->free_slots.push_back(s);
  impl_->order.erase(std::remove(impl_->order.begin(), impl_->order.end(), s), impl_->order.end());
  r.registered = false;
  r.slot = -1;
  r.on_mesh = false;
  Impl::drop_path(a);
}

void NavMesh::replace_agents() {
  for (int s : impl_->order) {
    AgentState& st = *impl_->slots[s];
    NavMeshAgent* a = st.agent.get();
    if (!a) continue;
    Impl::drop_path(*a);
    impl_->place(*a, st.corridor, a->transform().position() - Vec3::up() * a->base_offset);
  }
}

bool NavMesh::agent_set_destination(NavMeshAgent& a, Vec3 target) {
  auto& r = a.run_;
  AgentState& st = *impl_->slots[r.slot];
  if (!has_mesh()) {
    Impl::drop_path(a);
    if (!logged_empty_) {
      logged_empty_ = true;
      world_.log().warning(
          "Navigation: no navigation mesh has been baked; agents stay where they are");
    }
    return false;
  }
  if (!r.on_mesh) {
    Impl::drop_path(a);
    if (!r.warned) {
      r.warned = true;
      world_.log().warning(a.game_object().name() + ": the agent is not on the navigation mesh");
    }
    return false;
  }
  NavPathStatus status =
      finite(target) ? impl_->plan(st.corridor, st.corridor.getFirstPoly(), r.position, target)
                     : NavPathStatus::Invalid;
  if (status == NavPathStatus::Invalid) {
    impl_->stand_still(a, st.corridor);
    return false;
  }
  r.status = status;
  r.has_path = true;
  impl_->reuse_corners = reuse_corners;
  r.remaining = impl_->walked_corners(st, r.corners);
  r.path_goal = target;
  return true;
}

bool NavMesh::agent_warp(NavMeshAgent& a, Vec3 position) {
  auto& r = a.run_;
  AgentState& st = *impl_->slots[r.slot];
  Impl::drop_path(a);
  if (!has_mesh()) return false;
  return impl_->place(a, st.corridor, position);
}

void NavMesh::agent_reset_path(NavMeshAgent& a) {
  auto& r = a.run_;
  AgentState& st = *impl_->slots[r.slot];
  if (r.on_mesh)
    impl_->stand_still(a, st.corridor);
  else
    Impl::drop_path(a);
}

// --- the frame -----------------------------------------------------------------

namespace {

bool arrived(const NavMeshAgent& a) {
  return a.remaining_distance() <= std::max(a.stopping_distance, kArriveEpsilon);
}

bool walking(const NavMeshAgent& a) {
  return a.is_on_nav_mesh() && a.has_path() && !a.is_stopped && !arrived(a);
}

Vec3 right_of(Vec3 forward) {
  return {forward.z, 0, -forward.x};
}

}  // namespace

void NavMesh::after_update(World& world) {
  Impl& m = *impl_;
  m.reuse_corners = reuse_corners;
  // One walk over the agents finds each one's component once, and frees
  // the slot of an agent that went without being switched off (it cannot,
  // but be safe).
  m.agents.clear();
  std::size_t kept = 0;
  for (int s : m.order) {
    AgentState& st = *m.slots[s];
    if (NavMeshAgent* a = st.agent.get()) {
      m.order[kept++] = s;
      m.agents.push_back({&st, a});
      continue;
    }
    st.in_use = false;
    m.free_slots.push_back(s);
  }
  m.order.resize(kept);
  if (!has_mesh()) return;

  // 1. Objects moved by something else (root motion, a script, a tween) take
  //    their agents along, onto the nearest point of the mesh.
  for (auto& [st, a] : m.agents) m.follow_object(*a, *st);

  float dt = world.time().delta_time();
  if (dt <= 0) return;

  // 2. Every agent steers from where all of them stood at the start of the
  //    pass: none sees another's move of this frame.
  m.build_grid();
  m.desired.assign(m.agents.size(), Vec3::zero());
  for (std::size_t i = 0; i < m.agents.size(); ++i) m.desired[i] = m.steer(i);

  // 3. Accelerate, move along the mesh, turn.
  const bool ahead = prefetch_bound(m.agents.size()) > 0;
  for (std::size_t i = 0; i < m.agents.size(); ++i) {
    if (ahead) m.fetch_ahead(i);
    m.advance(*m.agents[i].second, *m.agents[i].first, m.desired[i], dt);
  }
}

void NavMesh::Impl::follow_object(NavMeshAgent& a, AgentState& st) {
  auto& r = a.run_;
  if (!a.update_position) return;
  Vec3 p = a.transform().position();
  if ((p - r.written).sqr_length() <= 1e-8f) return;
  Vec3 at = p - Vec3::up() * a.base_offset;
  if (r.on_mesh && r.has_path && distance(flat(at), flat(r.position)) <= kReplanJump) {
    float f[3];
    to_f(at, f);
    st.corridor.movePosition(f, query.get(), &filter);
    r.position = from_f(st.corridor.getPos());
    r.remaining = walked_corners(st, r.corners);
    write_object(a, r.position);
    r.written = a.transform().position();
    return;
  }
  bool had_path = r.has_path;
  Vec3 goal = r.path_goal;
  if (!place(a, st.corridor, at) || !had_path) return;
  r.status = plan(st.corridor, st.corridor.getFirstPoly(), r.position, goal);
  if (r.status == NavPathStatus::Invalid) {
    stand_still(a, st.corridor);
    return;
  }
  r.has_path = true;
  r.path_goal = goal;
  r.remaining = walked_corners(st, r.corners);
}

void NavMesh::Impl::build_grid() {
  grid.clear();
  max_radius = 0;
  for (std::size_t i = 0; i < agents.size(); ++i) {
    const NavMeshAgent& a = *agents[i].second;
    if (!a.run_.on_mesh) continue;
    grid.push_back(
        {cell_key(cell_of(a.run_.position.x), cell_of(a.run_.position.z)), static_cast<int>(i)});
    max_radius = std::max(max_radius, a.radius);
  }
  std::sort(grid.begin(), grid.end());

  box.clear();
  if (grid.size() < kBoxAgents) return;
  auto x_of = [](std::int64_t key) { return static_cast<int>(key >> 32); };
  auto z_of = [](std::int64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key)); };
  int x0 = x_of(grid.front().first), x1 = x_of(grid.back().first);
  int z0 = z_of(grid.front().first), z1 = z0;
  for (const auto& [key, i] : grid) {
    z0 = std::min(z0, z_of(key));
    z1 = std::max(z1, z_of(key));
  }
  const std::int64_t w = std::int64_t{x1} - x0 + 1, h = std::int64_t{z1} - z0 + 1;
  if (w * h > 4 * static_cast<std::int64_t>(grid.size()) + 64) return;
  box_x = x0;
  box_z = z0;
  box_w = static_cast<int>(w);
  box_h = static_cast<int>(h);
  box.assign(static_cast<std::size_t>(w * h), {0, 0});
  for (std::size_t k = 0; k < grid.size(); ++k) {
    auto& range = box[static_cast<std::size_t>(x_of(grid[k].first) - x0) * box_h +
                      (z_of(grid[k].first) - z0)];
    if (range.first == range.second) range.first = static_cast<int>(k);
    range.second = static_cast<int>(k) + 1;
  }
}

// What an agent wants to do this frame. Locks are kept from lasting three
// ways: agents coming head on both keep right; when two walkers press into
// each other the less important one is pushed back harder, so the more
// important always gets through; and an agent standing in a walker's way
// (one that arrived in a doorway, or has no path) is shoved aside.
Vec3 NavMesh::Impl::steer(std::size_t index) {
  NavMeshAgent& a = *agents[index].second;
  auto& r = a.run_;
  bool avoids = a.obstacle_avoidance != ObstacleAvoidance::None && a.speed > 0;
  if (!walking(a))
    return avoids && r.on_mesh ? separate(index, Vec3::zero(), a.speed, true) : Vec3::zero();
  Vec3 next = r.corners.size() > 1 ? r.corners[1] : r.position;
  Vec3 dir = flat(next - r.position);
  if (dir.sqr_length() < 1e-10f) return Vec3::zero();
  dir = dir.normalized();
  float speed = std::max(0.0f, a.speed);
  // Brake so as to come to rest at the stopping distance.
  if (a.auto_braking && a.acceleration > 0)
    speed = std::min(speed, std::sqrt(2.0f * a.acceleration *
                                      std::max(0.0f, r.remaining - a.stopping_distance)));
  Vec3 want = dir * speed;
  if (!avoids) return want;
  return separate(index, avoid(index, want), a.speed, false);
}

bool NavMesh::Impl::more_important(const NavMeshAgent& x, const NavMeshAgent& y) const {
  if (x.avoidance_priority != y.avoidance_priority)
    return x.avoidance_priority < y.avoidance_priority;
  return slots[x.run_.slot]->seq < slots[y.run_.slot]->seq;
}

bool NavMesh::Impl::neighbours(const NavMeshAgent& a, const NavMeshAgent& b, float reach) const {
  if (&a == &b || !b.run_.on_mesh) return false;
  if (std::fabs(b.run_.position.y - a.run_.position.y) > std::max(a.height, b.height)) return false;
  float R = a.radius + b.radius + reach;
  return flat(b.run_.position - a.run_.position).sqr_length() < R * R;
}

// Steers round agents ahead that this one closes on: away from the side they
// are on, and to the right when they come straight at it (both then pass).
Vec3 NavMesh::Impl::avoid(std::size_t index, Vec3 want) const {
  const NavMeshAgent& a = *agents[index].second;
  float speed = want.length();
  if (speed < 1e-5f) return want;
  Vec3 fwd = want / speed;
  Vec3 right = right_of(fwd);
  float look = std::max(1.0f, speed);  // about a second ahead
  Vec3 side;
  for_near(a, look, [&](const NavMeshAgent& b) {
    Vec3 off = flat(b.run_.position - a.run_.position);
    float along = dot(off, fwd);
    if (along <= 0) return;
    if (dot(want - flat(b.run_.velocity), fwd) <= 0.05f) return;  // it keeps ahead
    float R = a.radius + b.radius + 0.1f;
    float lateral = dot(off, right);
    if (std::fabs(lateral) >= R) return;
    float s = std::fabs(lateral) < 0.05f ? 1.0f : (lateral > 0 ? -1.0f : 1.0f);
    float urgency = mathf::clamp01(1.0f - (along - R) / look);
    float overlap = (R - std::fabs(lateral)) / R;
    float weight = walking(b) && more_important(a, b) ? 0.5f : 1.0f;
    side += right * (s * speed * urgency * (0.5f + overlap) * weight);
  });
  return want + side;
}

// Pushes apart agents that touch (only by walkers when `by_walkers_only`), and
// caps the result at the agent's speed.
Vec3 NavMesh::Impl::separate(std::size_t index, Vec3 want, float max_speed,
                             bool by_walkers_only) const {
  const NavMeshAgent& a = *agents[index].second;
  Vec3 push;
  for_near(a, 0.2f, [&](const NavMeshAgent& b) {
    if (by_walkers_only && !walking(b)) return;
    Vec3 off = flat(b.run_.position - a.run_.position);
    float d = off.length();
    float R = a.radius + b.radius + 0.2f;
    Vec3 away = d > 1e-4f ? off * (-1.0f / d)
                          : right_of(want.sqr_length() > 0 ? want.normalized() : Vec3::forward());
    float weight = walking(b) && more_important(a, b) ? 0.5f : 1.0f;
    push += away * (max_speed * 2.0f * (R - d) / R * weight);
  });
  Vec3 out = want + push;
  float len = out.length();
  if (len > max_speed && len > 0) out = out * (max_speed / len);
  return out;
}

void NavMesh::Impl::advance(NavMeshAgent& a, AgentState& st, Vec3 want, float dt) {
  auto& r = a.run_;
  r.desired = want;
  if (!r.on_mesh) return;
  Vec3 v = move_towards(flat(r.velocity), want, std::max(0.0f, a.acceleration) * dt);
  // On the last leg never step past the end.
  if (r.has_path && r.corners.size() == 2 && v.length() * dt > r.remaining)
    v = v.normalized() * (r.remaining / dt);
  if (v.sqr_length() < 1e-12f) {
    r.velocity = Vec3::zero();
    // Still standing base_offset above the mesh when the offset was changed.
    if (a.update_position &&
        (r.position + Vec3::up() * a.base_offset - r.written).sqr_length() > 1e-10f) {
      write_object(a, r.position);
      r.written = a.transform().position();
    }
    return;
  }
  bool turns = a.update_rotation && walking(a);
  Vec3 before = r.position;
  float f[3];
  to_f(before + v * dt, f);
  st.corridor.movePosition(f, query.get(), &filter);
  r.position = from_f(st.corridor.getPos());
  r.velocity = (r.position - before) / dt;
  if (r.has_path) r.remaining = walked_corners(st, r.corners);
  write_object(a, r.position);
  r.written = a.transform().position();
  Vec3 heading = flat(r.velocity);
  // A walker turns toward where it goes; one shoved aside keeps its facing.
  if (turns && heading.sqr_length() > 1e-4f) {
    Transform& t = a.transform();
    t.set_rotation(rotate_towards(t.rotation(), Quat::look_rotation(heading.normalized()),
                                  std::max(0.0f, a.angular_speed) * dt));
  }
}

}  // namespace engine
