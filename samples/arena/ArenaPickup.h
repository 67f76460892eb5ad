#pragma once
// Loot that heals: the first ally entity to touch it is healed by `healAmount` through its hit pipeline
// (so the heal shows like any other), and the pickup goes. Left untouched it fades away after
// `lifetime` seconds, so a long fight does not bury the floor.

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Collider2D;
} // namespace Tallowmere::Engine

namespace Tallowmere::Samples {

class ArenaPickup : public Engine::Component {
public:
    float healAmount = 10.0f;
    float lifetime = 12.0f;

    void Start() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;

    static void Reflect(Engine::TypeBuilder<ArenaPickup>& t);

private:
    bool m_taken = false;
};

} // namespace Tallowmere::Samples
