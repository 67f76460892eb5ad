#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// A looping scale pulse: the target's uniform scale follows bumpCurve over bumpTime seconds, times the x
// scale the component found, again and again. It runs on unscaled time, so it goes on while the game is
// frozen. Switching the component off ends every pulse and puts its own scale back. A general UI
// component (the target indicator pulses with it on the start screen).
class ScaleChangeLooped : public Engine::Component {
public:
    // Seconds of one pulse.
    float bumpTime = 1.0f;
    Engine::Curve bumpCurve = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    // Pulse its own transform whenever it is switched on.
    bool bumpOnStart = false;
    float _scaleX = 1.0f;

    // Starts a pulse on the given transform (its own when none is given).
    void StartBumping(Engine::Transform* scaleTransform);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<ScaleChangeLooped>& t);

private:
    Engine::Sequence Bump(Engine::Ref<Engine::Transform> target);
};

} // namespace Tallowmere::Game
