#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Plays a particle burst in the world just in front of a UI element (a buy button), so that 3D
// particles appear to come out of the screen's UI.
class ParticleOnScreen final : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    // World units in front of the camera.
    float _distanceToCamera = 10.0f;
    // The UI element the burst comes from.
    Engine::Ref<Engine::Transform> _transform;

    // Moves the particle system to the main camera's world point under the element, then plays it.
    void Play();

    static void Reflect(Engine::TypeBuilder<ParticleOnScreen>& t);
};

} // namespace Tallowmere::Game
