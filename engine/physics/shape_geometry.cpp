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
  const Transform& t = c.game_object().transform();
  d.position = t.transform_point(d.local_center);
  d.rotation = t.rotation();
  d.scale = t.lossy_scale();
  Vec3 s = abs3(d.scale);
  switch (d.kind) {
    case ShapeKind::Box:
      d.half = engine::scale(abs3(d.size), s) * 0.5f;
      break;
    case ShapeKind::Sphere:
      d.world_radius = std::fabs(d.radius) * std::max({s.x, s.y, s.z});
      break;
    case ShapeKind::Capsule: {
      float across = 0;
      for (int i = 0; i < 3; ++i)
        if (i != d.axis) across = std::max(across, comp(s, i));
      d.world_radius = std::fabs(d.radius) * across;
      d.half_segment =
          std::max(0.0f, std::fabs(d.height) * comp(s, d.axis) * 0.5f - d.world_radius);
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
