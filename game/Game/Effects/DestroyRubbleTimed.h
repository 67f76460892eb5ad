#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Rubble that falls and goes: from its first frame, its colliders switch off after fallTime seconds
// (so the pieces drop through the floor) and its object is destroyed after destroyTime seconds, both of
// game time.
class DestroyRubbleTimed final : public Engine::Component {
public:
    float fallTime = 3.0f;
    float destroyTime = 5.0f;

    void Start() override;
    // Disables every collider on this object and below it.
    void DisableChildColliders();

    static void Reflect(Engine::TypeBuilder<DestroyRubbleTimed>& t);
};

} // namespace Tallowmere::Game
