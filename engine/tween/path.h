// Curves through or around a list of points, evaluated by fraction 0..1.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// A smooth curve through every point (Catmull-Rom, uniform over the
// segments, with mirrored end points). One point is a curve that stays put;
// no points give the origin.
Vec3 spline_point(const std::vector<Vec3>& points, float t);
// Cubic Bezier segments: start, control, control, end, then two controls and
// an end for every further segment (3n + 1 points). Extra points past the
// last whole segment are ignored; fewer than four fall back to the spline.
Vec3 bezier_point(const std::vector<Vec3>& points, float t);
// Length of the spline through the points, measured along the curve.
float spline_length(const std::vector<Vec3>& points);

}  // namespace engine
