#include "framework/Entity/Movement/EntityMovement.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/Movement/Knockback.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace Tallowmere::EntityNamespace {

float EntityMovement::_movementSpeed() const {
    return _entity->EntityData.MovementSpeedBase.Get(_entity->ModifierHandler);
}

void EntityMovement::Awake() {
    _knockback = GetComponent<Knockback>();
    _entity = GetComponent<Entity>();
}

void EntityMovement::TryMove(Engine::Vector3 direction, float deltaTime) {
    m_desiredMovement = Engine::Vec::Normalized(direction);
    if (MovementOverride != 0) return;
    Engine::Transform* t = transform();
    t->SetPosition(t->Position() + m_desiredMovement * (_movementSpeed() * deltaTime));
}

void EntityMovement::DisableMovement() {
    ++MovementOverride;
}

void EntityMovement::EnableMovement() {
    if (MovementOverride <= 0) {
        MovementOverride = 0;
        Engine::Log::Warning(gameObject()->Name() + ": movement unlocked with no lock held; it stays free",
                             this);
        return;
    }
    --MovementOverride;
}

void EntityMovement::GetKnockedBack(Engine::Vector2 knockbackVector, float duration, float length) {
    if (!_knockback) {
        Engine::Log::Warning(gameObject()->Name() + " has no Knockback to be knocked back with", this);
        return;
    }
    _knockback->ApplyKnockback(knockbackVector, duration, length);
}

} // namespace Tallowmere::EntityNamespace
