#pragma once
// Surface properties of colliders: a data asset shared by every collider that uses it. Changes take
// effect on contacts that start after them. Authored:
//   {"asset": {"$type": "PhysicMaterial", "friction": 0, "bounciness": 0.8, "bounceCombine": "Maximum"}}

#include "engine/content/DataAsset.h"
#include "engine/physics/PhysicsEnums.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class PhysicMaterial final : public DataAsset {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(float friction_, float bounciness_ = 0.0f)
        : friction(friction_), bounciness(bounciness_) {}

    // Coulomb friction coefficient, 0 or more (one coefficient: the solver does not tell static from
    // sliding friction).
    float friction = 0.6f;
    // 0 (no bounce) to 1 (keeps all of its normal speed).
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static void Reflect(TypeBuilder<PhysicMaterial>& t);
};

} // namespace Tallowmere::Engine
