/*
 * Value types with inline arithmetic, copied freely and holding no shared state. Rotations are
 * built from an axis and angle, chained by multiplying quaternions, and applied by multiplying a
 * quaternion with a vector. The rotation formulas expect unit quaternions, and equality throughout
 * compares floats exactly.
 */
#pragma once
// Small vector, rotation and colour types in the engine's conventions:
// single precision, Euler angles in degrees applied Z, then X, then Y.
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
  Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 Normalized() const {
    float m = Magnitude();
    // A vector too short to have a reliable direction becomes zero instead of being divided by
    // almost nothing, so callers can test the result's length.
    return m > 1e-5f ? *this / m : Vector3{};
  }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  /// Angle between two vectors in degrees, 0..180.
  static float Angle(Vector3 a, Vector3 b) {
    float d = std::sqrt(Dot(a, a) * Dot(b, b));
    // Without a direction on both sides there is no angle, and the division below would blow up.
    if (d < 1e-15f) return 0;
    float c = Dot(a, b) / d;
    // Rounding can carry the cosine of parallel vectors just past 1, and acos would then return
    // NaN.
    c = c < -1 ? -1 : (c > 1 ? 1 : c);
    return std::acos(c) * 57.29578f;
  }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
};

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  // Compares components, not rotations: q and -q turn a vector the same way yet are unequal.
  friend bool operator==(const Quaternion&, const Quaternion&) = default;

  static Quaternion Identity() { return {}; }
  // The axis need not be unit length. 90 degrees about Y gives h = 0.785 and (0, 0.707, 0, 0.707).
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float h = degrees * 0.00872664626f;  // half angle in radians
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  static Quaternion Euler(Vector3 e) {
    // The rightmost factor acts on a vector first, hence Z, then X, then Y. EulerAngles relies on
    // this order.
    return AngleAxis(e.y, {0, 1, 0}) * AngleAxis(e.x, {1, 0, 0}) * AngleAxis(e.z, {0, 0, 1});
  }
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Rotates v with two cross products instead of building a matrix; a quaternion that is not unit
  // length would also distort the vector.
  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // This is the conjugate, which equals the inverse only at unit length.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  /// Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  // The left and bottom edges are inside, the right and top are not, so a point on the border of
  // two adjoining rects belongs to one. With x = 0 and width = 10, 0 is in and 10 is out.
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

}  // namespace engine
