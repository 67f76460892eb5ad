#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Bobs its object up and down along the local y axis: it starts at its origin, rises first, and moves
// _length / 2 above and below it once per _totalTime seconds, on physics steps.
class SinusMovement final : public Engine::Component {
public:
    bool IsActive = true;
    // The period in seconds. A period of 0 or less leaves the object at rest.
    float _totalTime = 0.0f;
    // The full travel from the lowest to the highest point.
    float _length = 0.0f;
    // Time into the current period.
    float _fTime = 0.0f;
    // The local position when the component started.
    Engine::Vector3 _origin{0.0f};

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(Engine::TypeBuilder<SinusMovement>& t);
};

} // namespace Tallowmere::Core
