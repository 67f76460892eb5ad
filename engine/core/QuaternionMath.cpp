/*
 * Builds, converts and interpolates rotations held as quaternions in w, x, y, z constructor order.
 * Degrees are turned into radians at the edges, and most results pass through Normalize, which
 * also turns a degenerate quaternion into Identity. Because q and -q are the same rotation, the
 * interpolation and angle code first picks the sign that gives the shorter arc. Angle, Dot and the
 * interpolators do not normalise their inputs, so they expect unit quaternions.
 */
#include "engine/core/QuaternionMath.h"

#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine::Quat {

namespace {

// The axis must already have unit length. A quarter turn about x uses the half angle of 45
// degrees, giving w and x of about 0.707.
Quaternion AxisRotation(float radians, float x, float y, float z) {
    float s = std::sin(radians * 0.5f);
    return Quaternion(std::cos(radians * 0.5f), x * s, y * s, z * s);
}

float WrapDegrees(float a) {
    // [0, 360)
    float r = std::fmod(a, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must read as 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

} // namespace

Quaternion Euler(const Vector3& degrees) {
    Quaternion qx = AxisRotation(degrees.x * Mathf::Deg2Rad, 1, 0, 0);
    Quaternion qy = AxisRotation(degrees.y * Mathf::Deg2Rad, 0, 1, 0);
    Quaternion qz = AxisRotation(degrees.z * Mathf::Deg2Rad, 0, 0, 1);
    return qy * qx * qz;
}

Vector3 ToEuler(const Quaternion& qIn) {
    Quaternion q = Normalize(qIn);
    Matrix3x3 m = glm::mat3_cast(q); // m[column][row]
    auto at = [&](int row, int col) { return m[col][row]; };
    // For this rotation order the element equals -sin(x). Rounding can push it just past 1, where
    // asin would return NaN.
    float sx = Mathf::Clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    // Within about 0.06 degrees of straight up or down, cos(x) nearly vanishes and the atan2
    // arguments below would be mostly noise.
    if (std::fabs(sx) < 0.9999995f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // At the poles only y - z (or y + z) is defined: keep z at 0.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return Vector3(WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg),
                   WrapDegrees(z * Mathf::Rad2Deg));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Vec::Normalized(axis);
    if (n == Vector3(0.0f)) return Identity;
    return AxisRotation(degrees * Mathf::Deg2Rad, n.x, n.y, n.z);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vec::Normalized(forward);
    if (f == Vector3(0.0f)) return Identity;
    Vector3 right = glm::cross(up, f);
    float rl = Vec::Magnitude(right);
    // The cross product's length is the sine of the angle to up when up has unit length, so a tiny
    // value leaves no usable right axis to divide by.
    if (rl < 1e-6f) {
        // Forward parallel to up: turn +z onto forward by the shortest rotation.
        return FromToRotation(Vector3(0, 0, 1), f);
    }
    right /= rl;
    Vector3 u = glm::cross(f, right);
    // Right, u and f are perpendicular unit vectors forming a right-handed basis, as quat_cast
    // requires.
    Matrix3x3 m(right, u, f); // columns
    return Normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vec::Normalized(from);
    Vector3 b = Vec::Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return Identity;
    float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity;
    // For opposite directions the cross product vanishes and s nears 0, so an axis is built from
    // x, or from y when a itself lies along x.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
        if (Vec::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), a);
        axis = glm::normalize(axis);
        return Quaternion(0.0f, axis.x, axis.y, axis.z);
    }
    Vector3 c = glm::cross(a, b);
    // s is twice the cosine of the half angle, so no trigonometry is needed: at 90 degrees d is 0,
    // s is about 1.414 and w is 0.707.
    float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize(Quaternion(s * 0.5f, c.x / s, c.y / s, c.z / s));
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Angle(const Quaternion& a, const Quaternion& b) {
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The cutoff makes separations below about 0.16 degrees read as exactly 0, which RotateTowards
    // tests for.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

Quaternion Normalize(const Quaternion& q) {
    float len = std::sqrt(Dot(q, q));
    if (len < 1e-12f) return Identity;
    return Quaternion(q.w / len, q.x / len, q.y / len, q.z / len);
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        b = -b;
        cosTheta = -cosTheta;
    }
    // Close rotations would divide by a sine near zero; a normalised linear blend is practically
    // the same there.
    if (cosTheta > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(std::min(cosTheta, 1.0f));
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Normalize(
        Quaternion(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = Dot(a, bIn) < 0.0f ? -bIn : bIn;
    // Blending components shortens the quaternion, so it is normalised again; angular speed is
    // therefore not constant as in the slerp.
    return Normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                a.z + (b.z - a.z) * t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap prevents overshoot.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

void ToAngleAxis(const Quaternion& qIn, float& degrees, Vector3& axis) {
    Quaternion q = Normalize(qIn);
    // A non-negative w keeps the reported angle within 0 to 180 degrees.
    if (q.w < 0.0f) q = -q;
    float w = std::min(q.w, 1.0f);
    degrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
    // With almost no rotation the axis is undefined, so x is reported.
    axis = s < 1e-6f ? Vector3(1, 0, 0) : Vector3(q.x / s, q.y / s, q.z / s);
}

} // namespace Tallowmere::Engine::Quat
