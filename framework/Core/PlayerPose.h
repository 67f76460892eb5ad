#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Core {

// The pose of the live player, one set for the whole game. The game's player component writes it (the
// position each physics step, the rest each frame) and publishes it under its own names; framework code
// that follows the player, such as the camera providers, reads it here without knowing the game.
struct PlayerPose {
    // The player object's world position.
    static inline Engine::Vector3 Position{0.0f, 0.0f, 0.0f};
    // The player object's world rotation.
    static inline Engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // World pose of the eye point (what the camera follows).
    static inline Engine::Vector3 EyePosition{0.0f, 0.0f, 0.0f};
    static inline Engine::Quaternion EyeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // World pose of the feet point (where enemies walk to).
    static inline Engine::Vector3 FeetPosition{0.0f, 0.0f, 0.0f};
    static inline Engine::Quaternion FeetRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Back to the origin and identity rotations (a new game, or between tests).
    static void Reset() {
        Position = EyePosition = FeetPosition = Engine::Vector3(0.0f);
        Rotation = EyeRotation = FeetRotation = Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    }
};

} // namespace Tallowmere::Core
