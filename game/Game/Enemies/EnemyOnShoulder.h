#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

class RagdollController;

// An enemy carried by another (a child of its carrier). Its death, called by authored reactions, turns it
// into a ragdoll and detaches it from the carrier, so that it falls on its own; being a root object it no
// longer leaves with the level, so a level closed before its removal destroys it at once.
class EnemyOnShoulder final : public Core::LevelBehaviour {
public:
    Engine::Ref<RagdollController> ragdollController;
    // Seconds between death and removal.
    float despawnSeconds = 5.0f;
    bool dead = false;

    // Ragdoll on, detached from the parent, removed `despawnSeconds` later. Once.
    void Die();
    void OnLevelClosed() override;

    static void Reflect(Engine::TypeBuilder<EnemyOnShoulder>& t);

private:
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
