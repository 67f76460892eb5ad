#pragma once

#include "framework/Core/Singleton.h"

#include "engine/core/Event.h"

namespace Tallowmere::Engine {
class Collider;
class Collision;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::Player {

// Republishes the runner's contacts as class-wide events, so that level pieces and game code hear them
// without a reference to the runner. A collider that meets the runner through a trigger first gets
// Interact() on its ITriggeredByPlayer component, if it has one. The contact data is valid only during
// the event. One of the runner's five components, reached through PlayerCollisions::I.
class PlayerCollisions final : public Core::Singleton<PlayerCollisions> {
public:
    static inline Engine::Event<Engine::Collider*> OnPlayerTriggerEnter;
    static inline Engine::Event<Engine::Collider*> OnPlayerTriggerExit;
    static inline Engine::Event<const Engine::Collision&> OnPlayerCollisionEnter;
    static inline Engine::Event<const Engine::Collision&> OnPlayerCollisionExit;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    static void Reflect(Engine::TypeBuilder<PlayerCollisions>& t);
};

} // namespace Tallowmere::Player
