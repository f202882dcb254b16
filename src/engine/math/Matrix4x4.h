#pragma once
#include "engine/math/Quaternion.h"

namespace gs {

// Column-major 4x4 matrix (m[col*4+row]), as OpenGL consumes it.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  // Perspective for a left-handed view looking down +Z, mapping depth to [-1, 1].
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
  static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up);

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;       // with perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine only
  Vector3 MultiplyVector(Vector3 v) const;
  void MultiplyPoint4(const float in[4], float out[4]) const;
  Matrix4x4 inverse() const;
};

}  // namespace gs
