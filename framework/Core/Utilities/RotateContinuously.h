#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Spins its object by a fixed amount of Euler degrees every physics step (per step, not per second).
class RotateContinuously final : public Engine::Component {
public:
    // Degrees per physics step on each axis.
    Engine::Vector3 _rotationSpeed{0.0f};
    // Per-axis factors applied to _rotationSpeed.
    Engine::Vector3 _rotationAxes{0.0f};

    void FixedUpdate() override;

    static void Reflect(Engine::TypeBuilder<RotateContinuously>& t);
};

} // namespace Tallowmere::Core
