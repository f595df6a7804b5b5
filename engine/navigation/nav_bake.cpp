/*
 * Bakes triangles into one tile of Detour navigation data through the Recast steps: voxels,
 * filtered floor, regions, contours, polygons and height detail, then a block of bytes. Each step
 * reads the result of earlier ones, so their order is fixed. A failure returns at once with a
 * message in out.error and before out.data is filled; the Recast objects are held by unique_ptr,
 * so those early returns free them too.
 */
#include "engine/navigation/nav_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// Recast objects come from the library's own allocator, so each unique_ptr needs a deleter that
// calls the matching rcFree function.
struct FreeHeightfield {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeContours {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct FreePolyMesh {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct FreeDetail {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Recast reports through a context; we only need the failures, and those come
// back as return values, so the context stays quiet.
class QuietContext : public rcContext {
 public:
  QuietContext() : rcContext(false) {}
};

// Detour's standard query filter rejects a polygon whose flags are 0, so walkable ones need at
// least one bit set.
constexpr unsigned short kWalkFlag = 1;

}  // namespace

NavBakeResult bake_nav_data(const NavGeometry& geometry, const NavBakeSettings& s) {
  NavBakeResult out;
  if (geometry.empty() || geometry.vertices.empty()) {
    out.error = "no geometry";
    return out;
  }
  const int nv = static_cast<int>(geometry.vertices.size());
  const int nt = geometry.triangle_count();
  for (const Vec3& v : geometry.vertices)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
      out.error = "a vertex is not a finite number";
      return out;
    }
  // Recast uses these indices to read the vertex array without checking them.
  for (int idx : geometry.indices)
    if (idx < 0 || idx >= nv) {
      out.error = "a triangle index is out of range";
      return out;
    }
  // For the cell sizes and the agent height, the negated comparison rejects NaN as well as zero
  // and negative values.
  if (!(s.cell_size > 0) || !(s.cell_height > 0) || !(s.agent_height > 0) || s.agent_radius < 0) {
    out.error = "bad bake settings";
    return out;
  }

  // Recast reads vertices as flat x, y, z triples: vertex 2 fills elements 6 to 8.
  std::vector<float> verts(static_cast<std::size_t>(nv) * 3);
  for (int i = 0; i < nv; ++i) {
    verts[i * 3 + 0] = geometry.vertices[i].x;
    verts[i * 3 + 1] = geometry.vertices[i].y;
    verts[i * 3 + 2] = geometry.vertices[i].z;
  }

  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.cell_size;
  cfg.ch = s.cell_height;
  cfg.walkableSlopeAngle = s.max_slope;
  // Recast counts these in cells. Height and radius round up and climb rounds down, so the agent
  // is never taken to be smaller or more able than asked: with a cell height of 0.2, a height of
  // 1.9 becomes 10 cells and a climb of 0.5 becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agent_height / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.max_climb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Converts an area in world units to cells: 2 at a cell size of 0.5 is 8 cells.
  cfg.minRegionArea = std::max(0, static_cast<int>(s.min_region_area / (cfg.cs * cfg.cs)));
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 6.0f * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
  // Room above the highest floor, so a floor at the very top still has headroom.
  cfg.bmax[1] += s.agent_height;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // The product is taken in 64 bits because two large int sizes could overflow. The limit equals a
  // grid of 8192 by 8192 cells.
  if (cfg.width <= 0 || cfg.height <= 0 ||
      static_cast<long long>(cfg.width) * cfg.height > 64LL * 1024 * 1024) {
    out.error = "the geometry is too large for one tile";
    return out;
  }

  QuietContext ctx;
  std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch)) {
    out.error = "out of memory (heightfield)";
    return out;
  }

  // Only triangles of walkable sources may become floor, and only where the
  // slope allows; everything else is rasterised as an obstacle.
  std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
  std::vector<int> walk_tris;
  std::vector<int> walk_index;
  // A triangle with no entry in the walkable list counts as an obstacle.
  for (int t = 0; t < nt; ++t)
    if (t < static_cast<int>(geometry.walkable.size()) && geometry.walkable[t]) {
      walk_tris.insert(walk_tris.end(), geometry.indices.begin() + t * 3,
                       geometry.indices.begin() + t * 3 + 3);
      walk_index.push_back(t);
    }
  if (!walk_index.empty()) {
    std::vector<unsigned char> walk_areas(walk_index.size(), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, walk_tris.data(),
                            static_cast<int>(walk_index.size()), walk_areas.data());
    // Slopes were marked on a compact list, so results go back by original index: if triangles 1
    // and 4 are walkable, walk_areas[1] belongs to areas[4].
    for (std::size_t i = 0; i < walk_index.size(); ++i) areas[walk_index[i]] = walk_areas[i];
  }
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, geometry.indices.data(), areas.data(), nt,
                            *solid, cfg.walkableClimb)) {
    out.error = "rasterisation failed";
    return out;
  }
  // This filter can make low obstacles walkable when they are within climbing reach of floor, so
  // it runs before the two that take away ledges and places with too little headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, FreeCompact> chf(rcAllocCompactHeightfield());
  if (!chf ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    out.error = "out of memory (compact heightfield)";
    return out;
  }
  // Later steps read only the compact form, so the voxels are freed early to lower peak memory.
  solid.reset();
  // Erosion pulls the floor back from walls by the agent's radius, so a path for its centre leaves
  // room for its body. The distance field must exist before regions are grown from it.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    out.error = "region building failed";
    return out;
  }

  std::unique_ptr<rcContourSet, FreeContours> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    out.error = "contour building failed";
    return out;
  }
  std::unique_ptr<rcPolyMesh, FreePolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    out.error = "polygon building failed";
    return out;
  }
  std::unique_ptr<rcPolyMeshDetail, FreeDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                       cfg.detailSampleMaxError, *dmesh)) {
    out.error = "detail building failed";
    return out;
  }
  // Input with no usable floor can pass every step above without an error.
  if (pmesh->npolys == 0) {
    out.error = "no walkable geometry";
    return out;
  }
  // Detour's vertex indices are 16 bits wide, and it refuses a tile with this many.
  if (pmesh->nverts >= 0xffff) {
    out.error = "too many vertices for one tile";
    return out;
  }

  // Recast leaves the polygon flags at zero for the caller to fill.
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params;
  std::memset(&params, 0, sizeof(params));
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour takes the agent's sizes in world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agent_height;
  params.walkableRadius = s.agent_radius;
  params.walkableClimb = s.max_climb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  // The tree lets Detour find nearby polygons without testing each one in the tile.
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  // The params only point into pmesh and dmesh, so both must stay alive until this call returns.
  if (!dtCreateNavMeshData(&params, &data, &size) || !data) {
    out.error = "navigation data could not be created";
    return out;
  }
  // The result keeps its own copy, since Detour's buffer has to go back through dtFree.
  out.data.assign(data, data + size);
  dtFree(data);
  out.polygons = pmesh->npolys;
  return out;
}

}  // namespace engine
