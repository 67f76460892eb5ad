#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::Game {

// A second, independent copy of the player's position for 2D use: its own world position, written every
// frame into the class-wide PlayerWorldPos. Separate from the entities' component of the same name; the
// two do not share their values. On the player object.
class PlayerGlobalVariables : public Engine::Component {
public:
    static inline Engine::Vector3 PlayerWorldPos{0.0f};
    // PlayerWorldPos on the 2D gameplay plane.
    static Engine::Vector2 PlayerPos();

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> _transform;
};

} // namespace Tallowmere::Game
