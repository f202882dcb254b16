/*
 * Supplies the value arithmetic that the other math types and the object code build on. Vector3
 * and Vector2 hold plain floats and are passed by value, so the operators and static helpers
 * return new values; the compound assignments change the vector in place, and SmoothDamp takes a
 * velocity by reference. Helpers that divide by a length test for a tiny or zero one first, while
 * operator/ leaves that check to its caller. Angles come out in degrees.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"

namespace gs {

// Left-handed, Y up, +Z forward: the convention all gameplay directions use.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  // Compares component by component with no tolerance, so two results that differ only by rounding
  // are unequal.
  constexpr bool operator==(const Vector3& o) const = default;

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Shortens or stretches to length 1: (3, 0, 4) has magnitude 5 and gives (0.6, 0, 0.8). At a
  // length of 1e-5 or less the result is zero instead of a division by almost nothing, so callers
  // that need a direction must allow for a zero vector.
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
  }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments sets the sign: Cross(right(), up()) gives forward(), and swapping
  // them gives back().
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // Clamping t keeps the result between the end points: t = 1.5 acts as 1, where LerpUnclamped
  // would run half the span past b.
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
  }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Returning target itself when it is within reach prevents overshoot and lands on it exactly,
    // so callers can test for arrival with ==. The zero test matters for a negative maxDelta,
    // where the division below would otherwise be 0/0.
    if (m <= maxDelta || m == 0.0f) return target;
    // Scales the unit direction by the step: from the origin towards (10, 0, 0) with maxDelta 3
    // this gives (3, 0, 0).
    return current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    // With maxLength zero or more, a zero vector takes the second branch, so the division needs no
    // check of its own.
    return m > maxLength ? v / m * maxLength : v;
  }
  // Dividing by the squared length means normal need not be a unit vector. For v = (3, 4, 0) and
  // normal = (0, 2, 0), the dot product 8 over 4 gives 2, and removing normal * 2 leaves (3, 0,
  // 0). A near-zero normal defines no plane, so v comes back unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    float n2 = normal.sqrMagnitude();
    return n2 < 1e-12f ? v : v - normal * (Dot(v, normal) / n2);
  }
  // Unsigned angle in degrees.
  static float Angle(Vector3 a, Vector3 b) {
    // One square root of the product gives both lengths multiplied together. When that is almost
    // zero there is no angle to measure and 0 is returned.
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos yields NaN; the
    // clamp prevents that.
    return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // The axes are damped separately, so maxSpeed is applied per axis and not to the length of the
  // combined motion.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = Mathf::Infinity) {
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
  }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Follows the same rules as Vector3: exact equality, zero from normalized() at tiny lengths, and a
// clamped Lerp.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2& o) const = default;
  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float m = v.magnitude();
    return m > maxLength ? v / m * maxLength : v;
  }
};

}  // namespace gs
