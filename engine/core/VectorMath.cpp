/*
 * Implements the vector helpers on top of glm, with explicit answers for input that has no
 * direction. The functions keep no state; SmoothDamp carries its velocity between calls in the
 * caller's variable. RotateTowards combines Slerp for the direction with a separate step for the
 * length, and falls back to MoveTowards for near-zero vectors. Angle and SignedAngle return
 * degrees, while RotateTowards takes its limit in radians.
 */
#include "engine/core/VectorMath.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine::Vec {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kAngleEpsilon = 1e-15f;
} // namespace

float Magnitude(const Vector3& v) {
    return std::sqrt(glm::dot(v, v));
}
float Magnitude(const Vector2& v) {
    return std::sqrt(glm::dot(v, v));
}
float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}
float Distance(const Vector2& a, const Vector2& b) {
    return Magnitude(a - b);
}

Vector3 Normalized(const Vector3& v) {
    float m = Magnitude(v);
    return m > kNormalizeEpsilon ? v / m : Vector3(0.0f);
}

Vector2 Normalized(const Vector2& v) {
    float m = Magnitude(v);
    return m > kNormalizeEpsilon ? v / m : Vector2(0.0f);
}

float Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < kAngleEpsilon) return 0.0f;
    // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
    float dot = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < kAngleEpsilon) return 0.0f;
    float dot = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    float sign = Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
    return unsignedAngle * sign;
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    float unsignedAngle = Angle(from, to);
    // The z component of the cross product gives the side: from (1,0) to (0,1) it is 1*1 - 0*0 =
    // 1, so the result is +90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = SqrMagnitude(d);
    // The zero test guards the division below. A negative step moves away from the target, so its
    // sign is checked before squaring: at distance 2, a step of -3 would otherwise pass as 4 <= 9
    // and snap to the target.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float sq = SqrMagnitude(d);
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = SqrMagnitude(v);
    // Comparing squares saves the root for short vectors. An infinite limit returns v unchanged,
    // which SmoothDamp relies on for its default maxSpeed.
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    float sq = SqrMagnitude(v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sq = SqrMagnitude(onNormal);
    if (sq < std::numeric_limits<float>::epsilon()) return Vector3(0.0f);
    // Dividing by the squared length lets onNormal have a length other than 1: (3,4,0) onto
    // (2,0,0) gives 6/4 = 1.5, hence (3,0,0).
    return onNormal * (glm::dot(v, onNormal) / sq);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    float sq = SqrMagnitude(planeNormal);
    // Without a usable normal nothing is removed. Project returns zero in the same case, so the
    // two results still add up to v.
    if (sq < std::numeric_limits<float>::epsilon()) return v;
    return v - planeNormal * (glm::dot(v, planeNormal) / sq);
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    // Expects a unit normal; another length scales the correction by its square. (1,-1,0) against
    // (0,1,0) has dot -1 and becomes (1,1,0).
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x, the decay of a critically damped spring, without calling exp: x = 1 gives
    // 1/2.715, about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    // Limits speed by shortening the remaining distance. The spring then aims at goal, a point
    // nearer than the real target, and originalTo keeps the latter for the overshoot test.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    Vector3 goal = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = goal + (change + temp) * exp;
    // Never overshoot the target.
    if (glm::dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        // output already equals the target here, so the velocity becomes zero; the deltaTime test
        // avoids 0/0.
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : Vector3(0.0f);
    }
    return output;
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    // Runs the 3D version with z = 0. The velocity goes through a local copy and must be written
    // back for the next call.
    Vector3 velocity(currentVelocity, 0.0f);
    Vector3 r =
        SmoothDamp(Vector3(current, 0.0f), Vector3(target, 0.0f), velocity, smoothTime, deltaTime, maxSpeed);
    currentVelocity = Vector2(velocity);
    return Vector2(r);
}

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float ma = Magnitude(a);
    float mb = Magnitude(b);
    // A near-zero vector has no direction to turn from or to, so the blend is a straight line.
    if (ma < kNormalizeEpsilon || mb < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    Vector3 na = a / ma;
    Vector3 nb = b / mb;
    float dot = Mathf::Clamp(glm::dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of nb perpendicular to na. Once normalised it spans the plane of rotation together
    // with na, and cos and sin of theta walk along the arc.
    Vector3 relative = nb - na * dot;
    float rl = Magnitude(relative);
    Vector3 dir;
    if (rl < kNormalizeEpsilon) {
        if (dot > 0.0f) {
            dir = na;
        } else {
            // Opposite directions: turn about any perpendicular axis.
            Vector3 axis = glm::cross(na, Vector3(1, 0, 0));
            // The cross product vanishes when na lies along x, so y serves as the second choice.
            if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(na, Vector3(0, 1, 0));
            axis = glm::normalize(axis);
            dir = glm::angleAxis(std::acos(dot) * t, axis) * na;
        }
    } else {
        relative /= rl;
        dir = na * std::cos(theta) + relative * std::sin(theta);
    }
    // Lengths are blended apart from the direction: from 2 to 4 at t = 0.5 gives 3.
    return dir * (ma + (mb - ma) * t);
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta) {
    float mc = Magnitude(current);
    float mt = Magnitude(target);
    if (mc < kNormalizeEpsilon || mt < kNormalizeEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    float angle = std::acos(Mathf::Clamp(glm::dot(current / mc, target / mt), -1.0f, 1.0f));
    // Turns the angle limit into a share of the arc: 0.25 of 1.0 radian gives t = 0.25. Equal
    // directions take 1 and avoid dividing by zero. A negative limit gives a negative t, which
    // Slerp clamps to 0, so the direction holds still.
    float t = angle > 0.0f ? std::min(1.0f, maxRadiansDelta / angle) : 1.0f;
    Vector3 dir = Normalized(Slerp(current / mc, target / mt, t));
    float m = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
    return dir * m;
}

} // namespace Tallowmere::Engine::Vec
