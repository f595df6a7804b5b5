/*
 * Implements the vector, rotation and angle arithmetic that is too long for the header. Rotations
 * are built from half angles in angle_axis, which euler and from_to reuse, and rotate_towards is
 * slerp with its fraction taken from angle_between. The angle helpers in mathf rest on repeat,
 * which folds a number into one period, and on delta_angle, which picks the short way round.
 * Degenerate input such as a zero vector gets a fixed answer instead of a division by zero.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Vec2 Vec2::normalized() const {
  float l = length();
  return l > 1e-6f ? *this / l : Vec2{};
}

Vec3 Vec3::normalized() const {
  float l = length();
  return l > 1e-6f ? *this / l : Vec3{};
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
  Vec3 d = to - from;
  float l = d.length();
  // Landing on `to` itself avoids overshoot and rounding drift. The second test keeps the division
  // below from a zero length when max_step is negative.
  if (l <= max_step || l < 1e-9f) return to;
  return from + d / l * max_step;
}

float angle_between(Vec3 a, Vec3 b) {
  float d = std::sqrt(a.sqr_length() * b.sqr_length());
  if (d < 1e-12f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
  return std::acos(mathf::clamp(dot(a, b) / d, -1.0f, 1.0f)) * kRad2Deg;
}

Vec3 project_on_plane(Vec3 v, Vec3 n) {
  float s = n.sqr_length();
  if (s < 1e-12f) return v;
  // Dividing by the squared length means n need not be a unit vector.
  return v - n * (dot(v, n) / s);
}

Quat Quat::angle_axis(float deg, Vec3 axis) {
  Vec3 a = axis.normalized();
  float h = deg * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(float xd, float yd, float zd) {
  return angle_axis(yd, Vec3::up()) * angle_axis(xd, Vec3::right()) *
         angle_axis(zd, Vec3::forward());
}

Quat Quat::normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-9f) return {};
  return {x / l, y / l, z / l, w / l};
}

static float wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle becomes almost 360 after the addition, so it is snapped to 0.
  if (a >= 360.0f - 1e-4f) a = 0;
  return a;
}

Vec3 Quat::euler_angles() const {
  // Inverse of q = qY * qX * qZ.
  Quat q = normalized();
  float sinx = 2.0f * (q.w * q.x - q.y * q.z);
  sinx = mathf::clamp(sinx, -1.0f, 1.0f);
  float ex, ey, ez;
  // With X at a quarter turn, Y and Z turn about the same axis and cannot be told apart, so the
  // whole turn goes to Y and Z is 0.
  if (std::fabs(sinx) > 0.99999f) {
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1 - 2.0f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinx) * kRad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1 - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1 - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
  }
  return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.sqr_length() < 1e-12f) return {};
  Vec3 r = cross(up, f);
  // The cross product vanishes when up is parallel to f, so another reference is tried. The last
  // fallback serves a forward along Z with an up that is zero or also along Z.
  if (r.sqr_length() < 1e-10f) r = cross(Vec3::forward(), f);
  if (r.sqr_length() < 1e-10f) r = Vec3::right();
  r = r.normalized();
  Vec3 u = cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float tr = m00 + m11 + m22;
  Quat q;
  // Each branch divides by four times a component that is known to be large, which keeps s away
  // from zero. A half turn about Y has trace -1 and m11 = 1, so the third branch gives s = 4 and y
  // = 1.
  if (tr > 0) {
    float s = std::sqrt(tr + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quat Quat::from_to(Vec3 from, Vec3 to) {
  Vec3 a = from.normalized(), b = to.normalized();
  float d = dot(a, b);
  if (d > 0.999999f) return {};
  // For opposite directions both the cross product and 1 + d vanish, so a half turn about some
  // perpendicular axis is used; up replaces right when a lies along X.
  if (d < -0.999999f) {
    Vec3 axis = cross(Vec3::right(), a);
    if (axis.sqr_length() < 1e-6f) axis = cross(Vec3::up(), a);
    return angle_axis(180, axis);
  }
  Vec3 c = cross(a, b);
  // Normalizing this halves the angle: at 90 degrees c has length 1 and w is 1, which scales to
  // the sine and cosine of 45.
  return Quat{c.x, c.y, c.z, 1 + d}.normalized();
}

float angle_between(Quat a, Quat b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return d >= 1.0f ? 0.0f : std::acos(std::min(d, 1.0f)) * 2.0f * kRad2Deg;
}

Quat slerp(Quat a, Quat b, float t) {
  t = mathf::clamp01(t);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Negating b keeps its rotation but makes the blend take the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Near-equal rotations would divide by a sine close to zero, so they are blended linearly and
  // renormalized.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quat rotate_towards(Quat from, Quat to, float max_deg) {
  float angle = angle_between(from, to);
  if (angle < 1e-4f) return to;
  return slerp(from, to, std::min(1.0f, max_deg / angle));
}

namespace mathf {
float inverse_lerp(float a, float b, float v) {
  if (a == b) return 0;
  return clamp01((v - a) / (b - a));
}
float move_towards(float from, float to, float max_step) {
  if (std::fabs(to - from) <= max_step) return to;
  return from + (to > from ? max_step : -max_step);
}
float repeat(float t, float length) {
  if (length <= 0) return 0;
  // floor, unlike fmod, carries negatives upward: -90 over 360 gives 270. The clamp catches
  // rounding at either end.
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float delta_angle(float from, float to) {
  // From 350 to 10 the raw difference is -340, which repeats to 20.
  float d = repeat(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float move_towards_angle(float from, float to, float max_step) {
  float d = delta_angle(from, to);
  if (-max_step < d && d < max_step) return to;
  // The result is not wrapped: from 350 towards 10 by 15 gives 365.
  return move_towards(from, from + d, max_step);
}
float lerp_angle(float a, float b, float t) {
  return a + delta_angle(a, b) * clamp01(t);
}
float ping_pong(float t, float length) {
  t = repeat(t, length * 2);
  // With length 3, t = 4 stays 4 within the period of 6 and gives 3 - 1 = 2.
  return length - std::fabs(t - length);
}
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  float omega = 2.0f / smooth_time;
  float x = omega * dt;
  // A cheap approximation of exp(-x), the decay of a critically damped spring.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // When the step has passed the target, the result is held there and the velocity becomes zero.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
int round_to_int(float v) {
  // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(v));
}
}  // namespace mathf

std::string to_string(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

}  // namespace engine
