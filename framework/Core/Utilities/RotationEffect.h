#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Turns its object about the world z axis by a fixed number of degrees every physics step, setting the
// world rotation outright (any other rotation of the object is replaced).
class RotationEffect final : public Engine::Component {
public:
    // Degrees per physics step.
    float _rotationSpeed = 0.0f;
    // The current angle, kept in (-360, 360).
    float _rotation = 0.0f;

    void FixedUpdate() override;

    static void Reflect(Engine::TypeBuilder<RotationEffect>& t);
};

} // namespace Tallowmere::Core
