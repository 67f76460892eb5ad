#pragma once
// Conversions between the engine's math types and Box2D's, the 2D pose of a transform (its x and y,
// and its angle about z), and the collider record behind a fixture. Backend only.

#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"
#include "engine/physics/Backend/Physics2DState.h"

#include <box2d/box2d.h>

#include <cmath>

namespace Tallowmere::Engine::PhysicsDetail {

inline b2Vec2 ToB2(const Vector2& v) {
    return b2Vec2(v.x, v.y);
}
inline Vector2 FromB2(const b2Vec2& v) {
    return Vector2(v.x, v.y);
}

// The angle of a transform about z: where its x axis points in the plane.
inline float AngleOf(const Transform* t) {
    Vector3 right = t->Right();
    return std::atan2(right.y, right.x);
}

inline b2Transform Pose2D(const Transform* t) {
    Vector3 p = t->Position();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(AngleOf(t)));
}

// The collider record a fixture belongs to.
inline Collider2DState* StateOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2DState*>(fixture->GetUserData().pointer);
}

} // namespace Tallowmere::Engine::PhysicsDetail
