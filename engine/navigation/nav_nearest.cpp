#include "engine/navigation/nav_nearest.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cfloat>

namespace engine::detail {

namespace {

// The boxes are widened by this much, so that a nearest point the library
// computes a rounding off its polygon's corners still lies inside.
constexpr float kBoxSlack = 0.01f;

double gap(float v, float lo, float hi) {
  if (v < lo) return static_cast<double>(lo) - v;
  if (v > hi) return static_cast<double>(v) - hi;
  return 0;
}

// The library's nearest-polygon rule, polygon by polygon in the order its
// search hands them over, with the skip on the box in front.
class Query final : public dtPolyQuery {
 public:
  Query(NearestPolySearch& search, const dtNavMeshQuery& query, const float* center)
      : search_(search), query_(query), center_(center) {}

  void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override {
    const std::vector<NearestPolySearch::Box>& boxes = search_.boxes_of(*tile);
    const double climb = tile->header->walkableClimb;
    for (int i = 0; i < count; ++i) {
      // No point of the polygon lies nearer than its box. Over the polygon,
      // the distance counted is the height above it less the climb; the
      // point can only be over it when it is over the box.
      const NearestPolySearch::Box& b = boxes[static_cast<std::size_t>(polys[i] - tile->polys)];
      const double dx = gap(center_[0], b.lo[0], b.hi[0]);
      const double dy = gap(center_[1], b.lo[1], b.hi[1]);
      const double dz = gap(center_[2], b.lo[2], b.hi[2]);
      double least = dx * dx + dy * dy + dz * dz;
      if (dx == 0 && dz == 0) least = dy > climb ? (dy - climb) * (dy - climb) : 0;
      if (least >= nearest_) {
        skipped_++;
        continue;
      }
      float closest[3];
      float diff[3];
      bool over = false;
      query_.closestPointOnPoly(refs[i], center_, closest, &over);
      dtVsub(diff, center_, closest);
      float d;
      if (over) {
        d = dtAbs(diff[1]) - tile->header->walkableClimb;
        d = d > 0 ? d * d : 0;
      } else {
        d = dtVlenSqr(diff);
      }
      if (d < nearest_) {
        dtVcopy(point_, closest);
        nearest_ = d;
        ref_ = refs[i];
      }
    }
  }

  dtPolyRef ref() const { return ref_; }
  const float* point() const { return point_; }
  std::uint64_t skipped() const { return skipped_; }

 private:
  NearestPolySearch& search_;
  const dtNavMeshQuery& query_;
  const float* center_;
  float nearest_ = FLT_MAX;
  dtPolyRef ref_ = 0;
  float point_[3] = {0, 0, 0};
  std::uint64_t skipped_ = 0;
};

}  // namespace

dtStatus NearestPolySearch::find(const dtNavMeshQuery& query, std::uint64_t generation,
                                 const float* center, const float* half_extents,
                                 const dtQueryFilter& filter, dtPolyRef* ref, float* point) {
  if (!ref) return DT_FAILURE | DT_INVALID_PARAM;
  if (generation != generation_) {
    generation_ = generation;
    tiles_.clear();
  }
  Query nearest(*this, query, center);
  const dtStatus status = query.queryPolygons(center, half_extents, &filter, &nearest);
  skipped_ += nearest.skipped();
  if (dtStatusFailed(status)) return status;
  *ref = nearest.ref();
  if (point && *ref) dtVcopy(point, nearest.point());
  return DT_SUCCESS;
}

const std::vector<NearestPolySearch::Box>& NearestPolySearch::boxes_of(const dtMeshTile& tile) {
  for (const auto& [t, boxes] : tiles_)
    if (t == &tile) return boxes;
  std::vector<Box> boxes(static_cast<std::size_t>(tile.header->polyCount));
  for (int p = 0; p < tile.header->polyCount; ++p) {
    const dtPoly& poly = tile.polys[p];
    Box& b = boxes[static_cast<std::size_t>(p)];
    std::fill(std::begin(b.lo), std::end(b.lo), FLT_MAX);
    std::fill(std::begin(b.hi), std::end(b.hi), -FLT_MAX);
    auto take = [&b](const float* v) {
      for (int k = 0; k < 3; ++k) {
        b.lo[k] = std::min(b.lo[k], v[k]);
        b.hi[k] = std::max(b.hi[k], v[k]);
      }
    };
    for (int v = 0; v < poly.vertCount; ++v) take(&tile.verts[poly.verts[v] * 3]);
    // The floor's heights come from its detail triangles, which may rise or
    // dip between the polygon's corners.
    if (poly.getType() == DT_POLYTYPE_GROUND && p < tile.header->detailMeshCount) {
      const dtPolyDetail& d = tile.detailMeshes[p];
      for (int v = 0; v < d.vertCount; ++v) take(&tile.detailVerts[(d.vertBase + v) * 3]);
    }
    for (int k = 0; k < 3; ++k) {
      b.lo[k] -= kBoxSlack;
      b.hi[k] += kBoxSlack;
    }
  }
  tiles_.emplace_back(&tile, std::move(boxes));
  return tiles_.back().second;
}

}  // namespace engine::detail
