// Internal to the navigation module: the nearest mesh point to a place.
//
// The library's own search tests every polygon in the search box with its
// full nearest-point walk over the detail triangles, and the wide boxes the
// game searches in hold many polygons. This search gives the very same
// answer (the same polygon and point, bit for bit, the same ties) but first
// measures the distance to each polygon's box, kept per mesh, and skips a
// polygon whose box lies no nearer than the best polygon found so far.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {

class NearestPolySearch {
 public:
  // As dtNavMeshQuery::findNearestPoly (without the over-polygon answer).
  // `generation` names the mesh: the boxes kept for another are dropped.
  dtStatus find(const dtNavMeshQuery& query, std::uint64_t generation, const float* center,
                const float* half_extents, const dtQueryFilter& filter, dtPolyRef* ref,
                float* point);

  // Polygons skipped on their boxes alone, over all searches.
  std::uint64_t skipped() const { return skipped_; }

  struct Box {
    float lo[3], hi[3];
  };
  const std::vector<Box>& boxes_of(const dtMeshTile& tile);

 private:
  std::uint64_t generation_ = 0;
  std::vector<std::pair<const dtMeshTile*, std::vector<Box>>> tiles_;
  std::uint64_t skipped_ = 0;
};

}  // namespace engine::detail
