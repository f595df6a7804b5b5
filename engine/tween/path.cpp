/*
 * Evaluates curves over a list of points by giving each segment an equal share of the fraction t,
 * so equal steps of t need not cover equal distances. The Bezier form hands over to the spline
 * when it lacks a whole segment, and the length comes from sampling the spline.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace engine {

Vec3 spline_point(const std::vector<Vec3>& points, float t) {
  const int n = static_cast<int>(points.size());
  if (n == 0) return {};
  if (n == 1) return points[0];
  t = mathf::clamp01(t);
  const int segments = n - 1;
  // At t = 1 the product equals segments; the min keeps the last segment, with u = 1. With four
  // points, t = 0.5 gives 1.5, so i = 1 and u = 0.5.
  int i = std::min(static_cast<int>(t * segments), segments - 1);
  float u = t * segments - static_cast<float>(i);
  auto at = [&](int k) {
    // Mirror the neighbours of the ends so the curve leaves and arrives
    // along its first and last segments.
    if (k < 0) return points[0] + (points[0] - points[1]);
    if (k >= n) return points[n - 1] + (points[n - 1] - points[n - 2]);
    return points[k];
  };
  Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

Vec3 bezier_point(const std::vector<Vec3>& points, float t) {
  const int segments = (static_cast<int>(points.size()) - 1) / 3;
  if (segments < 1) return spline_point(points, t);
  t = mathf::clamp01(t);
  int i = std::min(static_cast<int>(t * segments), segments - 1);
  float u = t * segments - static_cast<float>(i);
  const Vec3& a = points[3 * i];
  const Vec3& b = points[3 * i + 1];
  const Vec3& c = points[3 * i + 2];
  const Vec3& d = points[3 * i + 3];
  float v = 1 - u;
  return a * (v * v * v) + b * (3 * v * v * u) + c * (3 * v * u * u) + d * (u * u * u);
}

float spline_length(const std::vector<Vec3>& points) {
  if (points.size() < 2) return 0;
  // Adds up straight chords, 20 per point (60 for three points), so the result can fall slightly
  // short of the curve.
  const int steps = static_cast<int>(points.size()) * 20;
  float total = 0;
  Vec3 prev = spline_point(points, 0);
  for (int s = 1; s <= steps; ++s) {
    Vec3 p = spline_point(points, static_cast<float>(s) / steps);
    total += distance(prev, p);
    prev = p;
  }
  return total;
}

}  // namespace engine
