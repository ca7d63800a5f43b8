#pragma once
// World axes: x right, y up, z forward. Angles in the API are degrees; Euler angles apply
// z, then x, then y, so yaw, pitch and roll read the way designers expect.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Math {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

inline Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
inline Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
inline Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
inline Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
inline Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
inline Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
inline Quaternion Identity() { return {1.0f, 0.0f, 0.0f, 0.0f}; }

/// Rotation from Euler angles in degrees (z first, then x, then y).
Quaternion Euler(const Vector3& degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation.
Vector3 ToEuler(const Quaternion& rotation);
/// Angle in degrees between two directions; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
/// Rotation of `degrees` about `axis`.
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation that looks along `forward` with `up` as the up hint.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up());
/// Unit vector of `v`, or zero for a (near) zero vector.
Vector3 Normalized(const Vector3& v);
/// Linear interpolation with t clamped to [0, 1].
float Lerp(float a, float b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
/// Linear interpolation without clamping.
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
/// `t` clamped to [0, 1].
float Clamp01(float t);
/// Rounds to the nearest integer, halves to the even neighbour.
int RoundToInt(float value);

}  // namespace Math
}  // namespace Engine
