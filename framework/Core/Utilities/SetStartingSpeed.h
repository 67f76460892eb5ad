#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Engine {
class Rigidbody;
}

namespace Tallowmere::Core {

// Gives a body its velocity at creation, and a jump by a fixed offset on Teleport() (an authored event
// may call it). On the body's object.
class SetStartingSpeed : public Engine::Component {
public:
    Engine::Vector3 _velocity{0.0f};
    Engine::Vector3 _teleport{0.0f};
    // The body; its own object's when not authored.
    Engine::Ref<Engine::Rigidbody> _rb;

    // Moves the body at once to its position + _teleport.
    void Teleport();

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<SetStartingSpeed>& t);
};

} // namespace Tallowmere::Core
