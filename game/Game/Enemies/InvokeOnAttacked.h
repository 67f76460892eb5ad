#pragma once

#include "engine/content/EventList.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The bridge from a hit to authored reactions (a boss's IncrementHitCount, for example): a contact with a
// body, or a collider entering its trigger, whose collider carries one of `_collisionTags` runs
// `OnAttacked`; with `InvokeOnce` only the first time.
class InvokeOnAttacked final : public Engine::Component {
public:
    Engine::EventList<> OnAttacked;
    std::vector<std::string> _collisionTags;
    bool InvokeOnce = false;
    bool _isInvoked = false;

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider* other) override;

    static void Reflect(Engine::TypeBuilder<InvokeOnAttacked>& t);

private:
    void Attacked(const Engine::Collider* other);
};

} // namespace Tallowmere::Game
