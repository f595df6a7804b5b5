// Small vector and rotation types the whole game uses. Left-handed, Y up,
// angles in degrees; Euler angles turn Z first, then X, then Y.
#pragma once

#include <cmath>
#include <string>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// a + b, held at the ends of the int range instead of wrapping: saved and
// authored counts may sit at the limit.
constexpr int saturating_add(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  if (sum > 2147483647LL) return 2147483647;
  if (sum < -2147483647LL - 1) return -2147483647 - 1;
  return static_cast<int>(sum);
}

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  Vec2 normalized() const;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec3&) const = default;

  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqr_length() const { return x * x + y * y + z * z; }
  Vec3 normalized() const;

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }
};
constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}

constexpr float dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float distance(Vec3 a, Vec3 b) {
  return (a - b).length();
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);
// Unsigned angle between two directions in degrees.
float angle_between(Vec3 a, Vec3 b);
Vec3 project_on_plane(Vec3 v, Vec3 normal);

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat identity() { return {}; }
  // q = qY * qX * qZ.
  static Quat euler(float x_deg, float y_deg, float z_deg);
  static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
  static Quat angle_axis(float deg, Vec3 axis);
  // Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
  static Quat look_rotation(Vec3 forward, Vec3 up = Vec3::up());
  static Quat from_to(Vec3 from, Vec3 to);

  // Euler angles in degrees, each in [0, 360).
  Vec3 euler_angles() const;
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;

  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  bool operator==(const Quat&) const = default;
};

// Angle in degrees between two rotations.
float angle_between(Quat a, Quat b);
Quat slerp(Quat a, Quat b, float t);
Quat rotate_towards(Quat from, Quat to, float max_deg);

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};
constexpr Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Scalar helpers with the engine's usual meanings.
namespace mathf {
inline float clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline float clamp01(float v) {
  return clamp(v, 0.0f, 1.0f);
}
inline int clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}
inline float lerp_unclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
// Fraction of the way value lies from a to b, clamped; 0 when a == b.
float inverse_lerp(float a, float b, float value);
float move_towards(float from, float to, float max_step);
// Shortest signed difference between two angles, in (-180, 180].
float delta_angle(float from, float to);
float move_towards_angle(float from, float to, float max_step);
float lerp_angle(float a, float b, float t);
float repeat(float t, float length);
float ping_pong(float t, float length);
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt);
bool approximately(float a, float b);
int round_to_int(float v);
}  // namespace mathf

std::string to_string(Vec3 v);

}  // namespace engine
