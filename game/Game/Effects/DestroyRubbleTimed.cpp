#include "game/Game/Effects/DestroyRubbleTimed.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace Tallowmere::Game {

void DestroyRubbleTimed::Reflect(Engine::TypeBuilder<DestroyRubbleTimed>& t) {
    t.Field("fallTime", &DestroyRubbleTimed::fallTime);
    t.Field("destroyTime", &DestroyRubbleTimed::destroyTime);
    t.Method("DisableChildColliders", &DestroyRubbleTimed::DisableChildColliders);
}

using namespace Engine;

void DestroyRubbleTimed::Start() {
    Object::Destroy(gameObject(), destroyTime);
    Invoke([this] { DisableChildColliders(); }, fallTime);
}

void DestroyRubbleTimed::DisableChildColliders() {
    for (Collider* collider : gameObject()->GetComponentsInChildren<Collider>(true))
        collider->SetEnabled(false);
    for (Collider2D* collider : gameObject()->GetComponentsInChildren<Collider2D>(true))
        collider->SetEnabled(false);
}

} // namespace Tallowmere::Game
