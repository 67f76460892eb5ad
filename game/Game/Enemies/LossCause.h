#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Collider;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// What the lose screen says when this enemy (or this projectile) reaches the player: "A runner got
// you!". On the root of each enemy and projectile template; the player looks it up on the collider that
// entered its trigger and the objects above it.
class LossCause final : public Engine::Component {
public:
    std::string message;

    // The message of the thing that owns `collider`, or `fallback` when nothing there says.
    static std::string For(const Engine::Collider* collider, const std::string& fallback);

    static void Reflect(Engine::TypeBuilder<LossCause>& t);
};

} // namespace Tallowmere::Game
