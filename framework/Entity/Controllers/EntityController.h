#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class Entity;

// The base of what decides for an entity: where it moves and, in the controllers built on it, when it
// casts. Each frame it records where the entity's main target stands (Entity::MainTargetLastPos).
class EntityController : public Engine::Component {
public:
    // The entity on the same object, found at creation.
    Engine::Ref<EntityNamespace::Entity> Entity;

    void Awake() override;
    void Update() override;

    // Asks the entity's movement to move along `direction` (EntityMovement::TryMove).
    virtual void Move(Engine::Vector3 direction, float deltaTime);

    static void Reflect(Engine::TypeBuilder<EntityController>& t);

protected:
    EntityController() = default;
};

} // namespace Tallowmere::EntityNamespace
