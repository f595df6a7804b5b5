#include "engine/physics/shape_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace engine::detail {

namespace {

Vec3 abs3(Vec3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float comp(Vec3 v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
Vec3 unit(int i) {
  return i == 0 ? Vec3::right() : (i == 1 ? Vec3::up() : Vec3::forward());
}

Vec3 world_vertex(const ShapeDesc& d, Vec3 v) {
  return d.position + d.rotation * engine::scale(v, d.scale);
}

// A coarse latitude-longitude mesh; (v1 - v0) x (v2 - v0) points outwards.
void append_round(const ShapeDesc& d, Vec3 a, Vec3 b, float r, std::vector<Vec3>& verts,
                  std::vector<int>& tris) {
  // A capsule is two hemispheres around a and b; a sphere has a == b.
  constexpr int kRings = 6, kSegments = 8;
  Vec3 up = axis_of(d);
  Vec3 side = std::fabs(up.y) < 0.9f ? cross(up, Vec3::up()).normalized()
                                     : cross(up, Vec3::right()).normalized();
  Vec3 side2 = cross(up, side);
  int base = static_cast<int>(verts.size());
  for (int ring = 0; ring <= kRings; ++ring) {
    float lat = kPi * (static_cast<float>(ring) / kRings - 0.5f);
    Vec3 centre = ring * 2 < kRings ? a : b;
    if (d.kind == ShapeKind::Sphere) centre = a;
    for (int s = 0; s < kSegments; ++s) {
      float lon = 2 * kPi * static_cast<float>(s) / kSegments;
      Vec3 dir =
          up * std::sin(lat) + (side * std::cos(lon) + side2 * std::sin(lon)) * std::cos(lat);
      verts.push_back(centre + dir * r);
    }
  }
  for (int ring = 0; ring < kRings; ++ring)
    for (int s = 0; s < kSegments; ++s) {
      int i0 = base + ring * kSegments + s;
      int i1 = base + ring * kSegments + (s + 1) % kSegments;
      int i2 = i0 + kSegments, i3 = i1 + kSegments;
      tris.insert(tris.end(), {i0, i1, i2, i1, i3, i2});
    }
}

}  // namespace

bool ShapeDesc::same_local(const ShapeDesc& o) const {
  return kind == o.kind && local_center == o.local_center && size == o.size && radius == o.radius &&
         height == o.height && axis == o.axis && vertices == o.vertices &&
         triangles == o.triangles && mesh_revision == o.mesh_revision;
}

bool ShapeDesc::same_dimensions(const ShapeDesc& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case ShapeKind::Box:
      return half == o.half;
    case ShapeKind::Sphere:
      return world_radius == o.world_radius;
    case ShapeKind::Capsule:
      return world_radius == o.world_radius && half_segment == o.half_segment && axis == o.axis;
    case ShapeKind::Mesh:
      return scale == o.scale && vertices == o.vertices && triangles == o.triangles &&
             mesh_revision == o.mesh_revision;
  }
  return false;
}

void place(const Collider& c, ShapeDesc& d) {
  place(c.game_object().transform(), d);
}

void place(const Transform& t, ShapeDesc& d) {
  place(t, {d.kind, d.local_center, d.size, d.radius, d.height, d.axis}, d);
}

void place(const Transform& t, const LocalShape& l, ShapeDesc& d) {
  d.position = t.transform_point(l.center);
  d.rotation = t.rotation();
  d.scale = t.lossy_scale();
  Vec3 s = abs3(d.scale);
  switch (l.kind) {
    case ShapeKind::Box:
      d.half = engine::scale(abs3(l.size), s) * 0.5f;
      break;
    case ShapeKind::Sphere:
      d.world_radius = std::fabs(l.radius) * std::max({s.x, s.y, s.z});
      break;
    case ShapeKind::Capsule: {
      float across = 0;
      for (int i = 0; i < 3; ++i)
        if (i != l.axis) across = std::max(across, comp(s, i));
      d.world_radius = std::fabs(l.radius) * across;
      d.half_segment =
          std::max(0.0f, std::fabs(l.height) * comp(s, l.axis) * 0.5f - d.world_radius);
      break;
    }
    case ShapeKind::Mesh:
      break;
  }
}

ShapeDesc world_shape(const Collider& c) {
  ShapeDesc d;
  c.describe(d);
  place(c, d);
  return d;
}

Vec3 axis_of(const ShapeDesc& d) {
  return d.rotation * unit(d.axis);
}

void segment(const ShapeDesc& d, Vec3& a, Vec3& b) {
  if (d.kind == ShapeKind::Capsule) {
    Vec3 h = axis_of(d) * d.half_segment;
    a = d.position - h;
    b = d.position + h;
  } else {
    a = b = d.position;
  }
}

Vec3 closest_on_segment(Vec3 a, Vec3 b, Vec3 p) {
  Vec3 ab = b - a;
  float len2 = ab.sqr_length();
  if (len2 <= 1e-12f) return a;
  float t = mathf::clamp01(dot(p - a, ab) / len2);
  return a + ab * t;
}

// Closest points of two segments (Ericson, Real-Time Collision Detection 5.1.9).
float segment_segment_distance_sq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = d1.sqr_length(), e = d2.sqr_length(), f = dot(d2, r);
  float s = 0, t = 0;
  constexpr float kEps = 1e-12f;
  if (a <= kEps && e <= kEps) return r.sqr_length();
  if (a <= kEps) {
    t = mathf::clamp01(f / e);
  } else {
    float c = dot(d1, r);
    if (e <= kEps) {
      s = mathf::clamp01(-c / a);
    } else {
      float b = dot(d1, d2), denom = a * e - b * b;
      s = denom != 0 ? mathf::clamp01((b * f - c * e) / denom) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = mathf::clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = mathf::clamp01((b - c) / a);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).sqr_length();
}

Vec3 closest_on_triangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = dot(ab, ap), d2 = dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  Vec3 bp = p - b;
  float d3 = dot(ab, bp), d4 = dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  Vec3 cp = p - c;
  float d5 = dot(ab, cp), d6 = dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

Vec3 closest_point(const ShapeDesc& d, Vec3 p) {
  switch (d.kind) {
    case ShapeKind::Box: {
      Vec3 local = d.rotation.inverse() * (p - d.position);
      Vec3 clamped{mathf::clamp(local.x, -d.half.x, d.half.x),
                   mathf::clamp(local.y, -d.half.y, d.half.y),
                   mathf::clamp(local.z, -d.half.z, d.half.z)};
      return d.position + d.rotation * clamped;
    }
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
      Vec3 a, b;
      segment(d, a, b);
      Vec3 core = closest_on_segment(a, b, p);
      Vec3 off = p - core;
      float len = off.length();
      if (len <= d.world_radius) return p;
      return core + off * (d.world_radius / len);
    }
    case ShapeKind::Mesh: {
      if (!d.vertices || !d.triangles) return p;
      const auto& v = *d.vertices;
      const auto& t = *d.triangles;
      Vec3 best = p;
      float best_d2 = -1;
      for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0) continue;
        std::size_t i0 = t[i], i1 = t[i + 1], i2 = t[i + 2];
        if (i0 >= v.size() || i1 >= v.size() || i2 >= v.size()) continue;
        Vec3 q = closest_on_triangle(p, world_vertex(d, v[i0]), world_vertex(d, v[i1]),
                                     world_vertex(d, v[i2]));
        float d2 = (q - p).sqr_length();
        if (best_d2 < 0 || d2 < best_d2) {
          best_d2 = d2;
          best = q;
        }
      }
      return best;
    }
  }
  return p;
}

bool contains(const ShapeDesc& d, Vec3 p) {
  switch (d.kind) {
    case ShapeKind::Box: {
      Vec3 l = d.rotation.inverse() * (p - d.position);
      return std::fabs(l.x) <= d.half.x && std::fabs(l.y) <= d.half.y && std::fabs(l.z) <= d.half.z;
    }
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
      Vec3 a, b;
      segment(d, a, b);
      return (closest_on_segment(a, b, p) - p).sqr_length() <= d.world_radius * d.world_radius;
    }
    case ShapeKind::Mesh:
      return false;  // a surface, no inside
  }
  return false;
}

bool overlaps_sphere(const ShapeDesc& d, Vec3 c, float r) {
  if (d.kind == ShapeKind::Sphere || d.kind == ShapeKind::Capsule) {
    Vec3 a, b;
    segment(d, a, b);
    float rr = d.world_radius + r;
    return (closest_on_segment(a, b, c) - c).sqr_length() <= rr * rr;
  }
  return (closest_point(d, c) - c).sqr_length() <= r * r;
}

Bounds bounds(const ShapeDesc& d) {
  switch (d.kind) {
    case ShapeKind::Box: {
      Vec3 ex = abs3(d.rotation * Vec3(d.half.x, 0, 0)) + abs3(d.rotation * Vec3(0, d.half.y, 0)) +
                abs3(d.rotation * Vec3(0, 0, d.half.z));
      return {d.position, ex};
    }
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
      Vec3 h = abs3(axis_of(d) * (d.kind == ShapeKind::Capsule ? d.half_segment : 0));
      float r = d.world_radius;
      return {d.position, h + Vec3(r, r, r)};
    }
    case ShapeKind::Mesh: {
      if (!d.vertices || d.vertices->empty()) return {d.position, {}};
      Vec3 lo = world_vertex(d, d.vertices->front()), hi = lo;
      for (Vec3 v : *d.vertices) {
        Vec3 w = world_vertex(d, v);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
      }
      return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
  }
  return {d.position, {}};
}

float box_margin(const ShapeDesc& d) {
  float smallest = std::max(1e-4f, std::min({d.half.x, d.half.y, d.half.z}));
  return std::min(0.04f, smallest * 0.5f);
}

namespace {

// Boxes and capsules against boxes are decided here when the answer is
// plain, and left to the stage near contact (below) otherwise. That test reports
// shapes a breaking distance apart as touching (a fiftieth of the larger
// shape's reach at most) and rounds box corners by the box's margin, so only
// a pair clearly apart or clearly through each other is settled here: the
// answer stays the general test's, at a fraction of the cost.
constexpr float kBreakingFraction = 0.02f;
// Box edges closer to parallel than this (sine of the angle) give no axis.
constexpr float kParallel = 1e-3f;

float reach(const ShapeDesc& d) {
  switch (d.kind) {
    case ShapeKind::Box:
      return d.half.length();
    case ShapeKind::Sphere:
      return d.world_radius;
    case ShapeKind::Capsule:
      return d.half_segment + d.world_radius;
    case ShapeKind::Mesh:
      break;
  }
  return 0;
}

float near_band(const ShapeDesc& a, const ShapeDesc& b) {
  return kBreakingFraction * std::max(reach(a), reach(b)) + 0.01f;
}

// The box's axes in world space: the columns of its rotation.
void box_axes(const ShapeDesc& d, Vec3 (&axes)[3]) {
  const Quat& q = d.rotation;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  axes[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
  axes[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
  axes[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
}

Vec3 shrunk(Vec3 h, float by) {
  return {std::max(0.0f, h.x - by), std::max(0.0f, h.y - by), std::max(0.0f, h.z - by)};
}

float point_box_distance_sq(Vec3 p, Vec3 h) {
  float dx = std::max(0.0f, std::fabs(p.x) - h.x);
  float dy = std::max(0.0f, std::fabs(p.y) - h.y);
  float dz = std::max(0.0f, std::fabs(p.z) - h.z);
  return dx * dx + dy * dy + dz * dz;
}

bool segment_crosses_box(Vec3 p, Vec3 q, Vec3 h) {
  float lo = 0, hi = 1;
  for (int i = 0; i < 3; ++i) {
    float s = comp(p, i), d = comp(q, i) - s, e = comp(h, i);
    if (std::fabs(d) < 1e-12f) {
      if (std::fabs(s) > e) return false;
      continue;
    }
    float t0 = (-e - s) / d, t1 = (e - s) / d;
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
    if (lo > hi) return false;
  }
  return true;
}

// A segment against a box centred at the origin along the axes: when they
// do not meet, the nearest points lie at an end of the segment or on an edge.
float segment_box_distance_sq(Vec3 p, Vec3 q, Vec3 h) {
  if (segment_crosses_box(p, q, h)) return 0;
  float best = std::min(point_box_distance_sq(p, h), point_box_distance_sq(q, h));
  for (int i = 0; i < 3; ++i) {
    int j = (i + 1) % 3, k = (i + 2) % 3;
    for (int corner = 0; corner < 4; ++corner) {
      float sj = (corner & 1) ? comp(h, j) : -comp(h, j);
      float sk = (corner & 2) ? comp(h, k) : -comp(h, k);
      Vec3 off = unit(j) * sj + unit(k) * sk, along = unit(i) * comp(h, i);
      best = std::min(best, segment_segment_distance_sq(p, q, off - along, off + along));
    }
  }
  return best;
}

// 1 overlapping, 0 apart, -1 for the general test. The separating axes of
// two boxes: an axis whose shadows leave a gap bounds the distance from
// below; shadows that overlap on every axis mean the boxes meet. Both are
// checked at once, the gap on the whole boxes and the overlap on the boxes
// within their margins (what the general test surely counts as touching).
int box_box(const ShapeDesc& a, const ShapeDesc& b) {
  Vec3 ax[3], bx[3];
  box_axes(a, ax);
  box_axes(b, bx);
  float r[3][3], abs_r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = dot(ax[i], bx[j]);
      abs_r[i][j] = std::fabs(r[i][j]);
    }
  Vec3 d = b.position - a.position;
  float t[3] = {dot(d, ax[0]), dot(d, ax[1]), dot(d, ax[2])};
  const float ha[3] = {a.half.x, a.half.y, a.half.z}, hb[3] = {b.half.x, b.half.y, b.half.z};
  Vec3 ia = shrunk(a.half, box_margin(a)), ib = shrunk(b.half, box_margin(b));
  const float ja[3] = {ia.x, ia.y, ia.z}, jb[3] = {ib.x, ib.y, ib.z};
  const float band = near_band(a, b);
  float inner = -1e30f;
  float skipped = 0;  // the sine of the widest angle between edge pairs given no axis
  // dist, and the two radii for the whole and the inner boxes, all times `len`.
  auto axis = [&](float dist, float ra, float rb, float qa, float qb, float len) {
    if (dist - ra - rb > band * len) return false;
    inner = std::max(inner, (dist - qa - qb) / len);
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    float rb = 0, qb = 0;
    for (int j = 0; j < 3; ++j) {
      rb += hb[j] * abs_r[i][j];
      qb += jb[j] * abs_r[i][j];
    }
    if (!axis(std::fabs(t[i]), ha[i], rb, ja[i], qb, 1)) return 0;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = 0, qa = 0, dist = 0;
    for (int i = 0; i < 3; ++i) {
      ra += ha[i] * abs_r[i][j];
      qa += ja[i] * abs_r[i][j];
      dist += t[i] * r[i][j];
    }
    if (!axis(std::fabs(dist), ra, hb[j], qa, jb[j], 1)) return 0;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // |a_i x b_j| is the sine of the angle between the edges.
      float len = std::sqrt(std::max(0.0f, 1 - r[i][j] * r[i][j]));
      if (len < kParallel) {
        skipped = std::max(skipped, len);
        continue;
      }
      float dist = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      float ra = ha[i1] * abs_r[i2][j] + ha[i2] * abs_r[i1][j];
      float rb = hb[j1] * abs_r[i][j2] + hb[j2] * abs_r[i][j1];
      float qa = ja[i1] * abs_r[i2][j] + ja[i2] * abs_r[i1][j];
      float qb = jb[j1] * abs_r[i][j2] + jb[j2] * abs_r[i][j1];
      if (!axis(dist, ra, rb, qa, qb, len)) return 0;
    }
  }
  // Skipped near-parallel axes can hide a gap of about their angle times the
  // boxes' size; the inner boxes must overlap by more than that. Edges that
  // are truly parallel (boxes that share their axes, as a trap on a floor
  // slab does) hide nothing, however large the boxes.
  float slack = 0.01f + 2 * skipped * (reach(a) + reach(b));
  return inner < -slack ? 1 : -1;
}

int box_capsule(const ShapeDesc& box, const ShapeDesc& cap) {
  Vec3 p, q;
  segment(cap, p, q);
  Quat inv = box.rotation.inverse();
  p = inv * (p - box.position);
  q = inv * (q - box.position);
  float r = cap.world_radius;
  float out = r + near_band(box, cap);
  if (segment_box_distance_sq(p, q, box.half) > out * out) return 0;
  Vec3 inner = shrunk(box.half, box_margin(box));
  float in = r - 1e-3f;
  if (in > 0 && segment_box_distance_sq(p, q, inner) < in * in) return 1;
  return -1;
}

// Near contact the general test's answer is read off its own terms. Its
// shapes are cores grown by a margin: a box shrunk by its margin, a capsule's
// segment grown by its radius. It reports a pair whose cores come closer
// than twice their margins plus the breaking distance (a fiftieth of the
// smaller shape's bounding radius), but its search may stop short once the
// cores are shown to lie more than the margins plus the breaking distance
// apart. So cores within the margins plus the breaking distance always meet,
// cores twice the margins plus the breaking distance apart never do, and only
// the pairs between are left to it. kCoreSlack keeps rounding on the far
// side of either line.
constexpr float kBreakingShare = 0.02f;
constexpr float kCoreSlack = 1e-3f;

// The radius of the sphere round the shape's own box, which scales the breaking distance.
float bounding_radius(const ShapeDesc& d) {
  if (d.kind == ShapeKind::Box) return built_half(d).length();
  float r = built_radius(d), along = r + d.half_segment;
  return std::sqrt(2 * r * r + along * along);
}

// Where cores `distance_sq` apart stand against the two lines: 1 meeting, 0 apart, -1 between.
int against_lines(float distance_sq, float margins, const ShapeDesc& a, const ShapeDesc& b) {
  const float breaking = kBreakingShare * std::min(bounding_radius(a), bounding_radius(b));
  const float meet = std::max(0.0f, margins + breaking - kCoreSlack);
  const float apart = 2 * margins + breaking + kCoreSlack;
  if (distance_sq <= meet * meet) return 1;
  if (distance_sq >= apart * apart) return 0;
  return -1;
}

// The corners of a box of half extents h, centred at c with axes ax (columns).
void corners(Vec3 c, const Vec3 (&ax)[3], Vec3 h, Vec3 (&out)[8]) {
  for (int k = 0; k < 8; ++k)
    out[k] = c + ax[0] * ((k & 1) ? h.x : -h.x) + ax[1] * ((k & 2) ? h.y : -h.y) +
             ax[2] * ((k & 4) ? h.z : -h.z);
}

// The smallest distance from the edges of box (c, ax, h) to the box of half
// extents `to` at the origin along the axes: the two boxes' distance when
// taken both ways round, as the nearest points of two boxes apart lie on an
// edge of one of them, and some edge meets the other box when they meet.
float edges_to_box_sq(Vec3 c, const Vec3 (&ax)[3], Vec3 h, Vec3 to, float best) {
  Vec3 at[8];
  corners(c, ax, h, at);
  for (int k = 0; k < 8 && best > 0; ++k)
    for (int i = 0; i < 3; ++i)
      if (!(k & (1 << i)))
        best = std::min(best, segment_box_distance_sq(at[k], at[k | (1 << i)], to));
  return best;
}

// Two boxes near contact: their cores measured against the general test's lines.
int box_box_cores(const ShapeDesc& a, const ShapeDesc& b) {
  Vec3 ax[3], bx[3];
  box_axes(a, ax);
  box_axes(b, bx);
  float r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = dot(ax[i], bx[j]);
  const Vec3 d = b.position - a.position;
  const float t[3] = {dot(d, ax[0]), dot(d, ax[1]), dot(d, ax[2])};
  const float margins = box_margin(a) + box_margin(b);
  const Vec3 ha = shrunk(built_half(a), box_margin(a)), hb = shrunk(built_half(b), box_margin(b));
  // b's axes and centre in a's frame, a's in b's.
  Vec3 b_in_a[3], a_in_b[3];
  for (int j = 0; j < 3; ++j) b_in_a[j] = {r[0][j], r[1][j], r[2][j]};
  for (int i = 0; i < 3; ++i) a_in_b[i] = {r[i][0], r[i][1], r[i][2]};
  const Vec3 tb{t[0], t[1], t[2]};
  const Vec3 ta = -Vec3(dot(tb, b_in_a[0]), dot(tb, b_in_a[1]), dot(tb, b_in_a[2]));
  // A corner's distance bounds the cores' distance from above.
  Vec3 at[8];
  float nearest = 1e30f;
  corners(tb, b_in_a, hb, at);
  for (Vec3 p : at) nearest = std::min(nearest, point_box_distance_sq(p, ha));
  corners(ta, a_in_b, ha, at);
  for (Vec3 p : at) nearest = std::min(nearest, point_box_distance_sq(p, hb));
  if (against_lines(nearest, margins, a, b) == 1) return 1;
  // Nearest edges settle the rest.
  nearest = edges_to_box_sq(tb, b_in_a, hb, ha, nearest);
  nearest = edges_to_box_sq(ta, a_in_b, ha, hb, nearest);
  return against_lines(nearest, margins, a, b);
}

int box_capsule_cores(const ShapeDesc& box, const ShapeDesc& cap) {
  Vec3 p, q;
  segment(cap, p, q);
  const Quat inv = box.rotation.inverse();
  const float core = segment_box_distance_sq(inv * (p - box.position), inv * (q - box.position),
                                             shrunk(built_half(box), box_margin(box)));
  return against_lines(core, built_radius(cap) + box_margin(box), box, cap);
}

}  // namespace

// The physics shape's least half extent.
constexpr float kLeastHalf = 1e-4f;

Vec3 built_half(const ShapeDesc& d) {
  return {std::max(d.half.x, kLeastHalf), std::max(d.half.y, kLeastHalf),
          std::max(d.half.z, kLeastHalf)};
}

float built_radius(const ShapeDesc& d) {
  return std::max(d.world_radius, kLeastHalf);
}

int plain_overlap(const ShapeDesc& a, const ShapeDesc& b) {
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return box_box(a, b);
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Capsule) return box_capsule(a, b);
  if (a.kind == ShapeKind::Capsule && b.kind == ShapeKind::Box) return box_capsule(b, a);
  return -1;
}

int near_overlap(const ShapeDesc& a, const ShapeDesc& b) {
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return box_box_cores(a, b);
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Capsule) return box_capsule_cores(a, b);
  if (a.kind == ShapeKind::Capsule && b.kind == ShapeKind::Box) return box_capsule_cores(b, a);
  return -1;
}

bool overlaps(const ShapeDesc& a, const ShapeDesc& b, bool* exact) {
  *exact = true;
  auto round = [](const ShapeDesc& d) {
    return d.kind == ShapeKind::Sphere || d.kind == ShapeKind::Capsule;
  };
  if (round(a) && round(b)) {
    Vec3 a0, a1, b0, b1;
    segment(a, a0, a1);
    segment(b, b0, b1);
    float rr = a.world_radius + b.world_radius;
    return segment_segment_distance_sq(a0, a1, b0, b1) <= rr * rr;
  }
  if (a.kind == ShapeKind::Sphere) return overlaps_sphere(b, a.position, a.world_radius);
  if (b.kind == ShapeKind::Sphere) return overlaps_sphere(a, b.position, b.world_radius);
  int answer = plain_overlap(a, b);
  if (answer < 0) answer = near_overlap(a, b);
  if (answer >= 0) return answer == 1;
  *exact = false;
  return false;
}

void append_triangles(const ShapeDesc& d, std::vector<Vec3>& verts, std::vector<int>& tris) {
  switch (d.kind) {
    case ShapeKind::Box: {
      int base = static_cast<int>(verts.size());
      for (int i = 0; i < 8; ++i) {
        Vec3 l{(i & 1) ? d.half.x : -d.half.x, (i & 2) ? d.half.y : -d.half.y,
               (i & 4) ? d.half.z : -d.half.z};
        verts.push_back(d.position + d.rotation * l);
      }
      // Two triangles per face; (v1 - v0) x (v2 - v0) points out of the box.
      static const int kFaces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                        {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                        {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
      for (const auto& f : kFaces) tris.insert(tris.end(), {base + f[0], base + f[1], base + f[2]});
      break;
    }
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
      Vec3 a, b;
      segment(d, a, b);
      append_round(d, a, b, d.world_radius, verts, tris);
      break;
    }
    case ShapeKind::Mesh: {
      if (!d.vertices || !d.triangles) return;
      int base = static_cast<int>(verts.size());
      int n = static_cast<int>(d.vertices->size());
      for (Vec3 v : *d.vertices) verts.push_back(world_vertex(d, v));
      const auto& t = *d.triangles;
      for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || t[i] >= n || t[i + 1] >= n || t[i + 2] >= n)
          continue;
        tris.insert(tris.end(), {base + t[i], base + t[i + 1], base + t[i + 2]});
      }
      break;
    }
  }
}

}  // namespace engine::detail
