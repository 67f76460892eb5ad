/*
 * Copies vectors, quaternions and rigid poses between the engine's types and Bullet's, component
 * by component, without scaling or swapping axes.
 */
#pragma once
// Conversions between the engine's math types and Bullet's. Backend only.

#include "engine/core/MathTypes.h"

#include <btBulletDynamicsCommon.h>

namespace Tallowmere::Engine::PhysicsDetail {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    // The engine's constructor takes w first, btQuaternion takes it last.
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform MakeBtTransform(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

} // namespace Tallowmere::Engine::PhysicsDetail
