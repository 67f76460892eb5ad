#include "framework/Player/PlayerCollisions.h"

#include "framework/Player/ITriggeredByPlayer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Tallowmere::Player {

void PlayerCollisions::Reflect(Engine::TypeBuilder<PlayerCollisions>&) {}

void PlayerCollisions::OnTriggerEnter(Engine::Collider* other) {
    if (other)
        if (auto* triggered = other->GetComponent<ITriggeredByPlayer>()) triggered->Interact();
    OnPlayerTriggerEnter.Raise(other);
}

void PlayerCollisions::OnTriggerExit(Engine::Collider* other) {
    OnPlayerTriggerExit.Raise(other);
}

void PlayerCollisions::OnCollisionEnter(const Engine::Collision& collision) {
    OnPlayerCollisionEnter.Raise(collision);
}

void PlayerCollisions::OnCollisionExit(const Engine::Collision& collision) {
    OnPlayerCollisionExit.Raise(collision);
}

} // namespace Tallowmere::Player
