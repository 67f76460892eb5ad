#pragma once
// Vector helpers with the engine's conventions: angles in degrees, a vector of length 1e-5 or less
// normalises to zero.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine::Vec {

inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};

float Magnitude(const Vector3& v);
float Magnitude(const Vector2& v);
inline float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
inline float SqrMagnitude(const Vector2& v) {
    return glm::dot(v, v);
}
float Distance(const Vector3& a, const Vector3& b);
float Distance(const Vector2& a, const Vector2& b);
inline float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
inline float Dot(const Vector2& a, const Vector2& b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
inline Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}

// Unit vector, or zero when the length is 1e-5 or less.
Vector3 Normalized(const Vector3& v);
Vector2 Normalized(const Vector2& v);

// Unsigned angle in degrees (0..180); 0 when either vector is (nearly) zero.
float Angle(const Vector3& from, const Vector3& to);
float Angle(const Vector2& from, const Vector2& to);
// The unsigned angle with the sign of dot(axis, cross(from, to)); 0 when either vector is zero.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
// Signed angle in the plane: positive counter-clockwise.
float SignedAngle(const Vector2& from, const Vector2& to);

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
Vector2 Reflect(const Vector2& direction, const Vector2& normal);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                   float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
// Spherical interpolation of directions (lengths interpolated linearly).
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta);
inline Vector3 Min(const Vector3& a, const Vector3& b) {
    return glm::min(a, b);
}
inline Vector3 Max(const Vector3& a, const Vector3& b) {
    return glm::max(a, b);
}

} // namespace Tallowmere::Engine::Vec
