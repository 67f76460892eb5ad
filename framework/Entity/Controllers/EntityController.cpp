#include "framework/Entity/Controllers/EntityController.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/Movement/EntityMovement.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void EntityController::Reflect(Engine::TypeBuilder<EntityController>& t) {
    t.Abstract();
}

void EntityController::Awake() {
    Entity = GetComponent<EntityNamespace::Entity>();
}

void EntityController::Update() {
    if (!Entity) return;
    if (EntityNamespace::Entity* target = Entity->MainTarget.Get())
        Entity->MainTargetLastPos = target->EntityWorldPosition();
}

void EntityController::Move(Engine::Vector3 direction, float deltaTime) {
    Entity->EntityMovement->TryMove(direction, deltaTime);
}

} // namespace Tallowmere::EntityNamespace
