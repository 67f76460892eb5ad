#pragma once
// Surface properties of 2D colliders: a data asset shared by every collider that uses it. Read when the
// collider is (re)built; contacts combine two materials as sqrt(f1 x f2) for friction and the larger
// bounciness. Authored: {"asset": {"$type": "PhysicsMaterial2D", "friction": 0.1, "bounciness": 0.5}}

#include "engine/content/DataAsset.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class PhysicsMaterial2D final : public DataAsset {
public:
    PhysicsMaterial2D() = default;
    explicit PhysicsMaterial2D(float friction_, float bounciness_ = 0.0f)
        : friction(friction_), bounciness(bounciness_) {}

    float friction = 0.4f;
    float bounciness = 0.0f;

    static void Reflect(TypeBuilder<PhysicsMaterial2D>& t);
};

} // namespace Tallowmere::Engine
