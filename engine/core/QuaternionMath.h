#pragma once
// Rotation helpers. Euler angles are degrees composed as q = Ry * Rx * Rz (z applied first, then x,
// then y); reading them back gives each angle in [0, 360), x taken in [-90, 90] before that mapping.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine::Quat {

inline const Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
Vector3 ToEuler(const Quaternion& q);
// Rotation of `degrees` about `axis` (normalised here).
Quaternion AngleAxis(float degrees, const Vector3& axis);
// +z along forward, +y as close to up as possible; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
// The shortest rotation from one direction to another; a half turn about a fixed perpendicular axis
// for opposite directions; identity for a zero input.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// 2 * acos(min(|dot|, 1)) in degrees; 0 when the rotations are (nearly) equal.
float Angle(const Quaternion& a, const Quaternion& b);
float Dot(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
Quaternion Normalize(const Quaternion& q);
// Shorter-arc interpolation, normalised; t clamped to 0..1 except in the unclamped variants.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);

} // namespace Tallowmere::Engine::Quat
