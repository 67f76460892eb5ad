#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::EntityNamespace {

class Entity;
class Knockback;

// How an entity moves: a direct position change along a requested direction at the entity's modified
// movement speed (EntityData::MovementSpeedBase evaluated against its modifier handler on every move),
// blocked while any lock is held. Locks nest: a channelling skill and a knockback each take one, and
// movement is free only when every lock has been released.
//
//     movement->TryMove({1, 0, 0}, Time::DeltaTime());
//     movement->DisableMovement();   // ... later EnableMovement()
class EntityMovement : public Engine::Component {
public:
    // Locks held; 0 is free. An unlock without a lock held leaves it at 0 with a warning.
    int MovementOverride = 0;
    // Found on the same object at creation.
    Engine::Ref<EntityNamespace::Knockback> _knockback;
    Engine::Ref<Entity> _entity;

    // The last requested direction, normalised (zero for a zero request).
    Engine::Vector3 DesiredMovement() const { return m_desiredMovement; }
    bool CanMove() const { return MovementOverride == 0; }
    // The entity's movement speed, evaluated now.
    float _movementSpeed() const;

    void Awake() override;

    // Stores the normalised direction and, when no lock is held, moves the object by it x speed x
    // deltaTime.
    virtual void TryMove(Engine::Vector3 direction, float deltaTime);
    virtual void DisableMovement();
    virtual void EnableMovement();
    virtual void Stop() {}
    // Starts a knockback along `knockbackVector` (Knockback::ApplyKnockback).
    virtual void GetKnockedBack(Engine::Vector2 knockbackVector, float duration, float length);

private:
    Engine::Vector3 m_desiredMovement{0.0f};
};

} // namespace Tallowmere::EntityNamespace
