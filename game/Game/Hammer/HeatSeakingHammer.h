#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Rigidbody;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// Homes a thrown hammer onto another hammer: while started it sets the hammer's velocity towards the
// target at seekSpeed every frame, until it is within 0.6 units of it. The retrieve flight does not stop
// it; both set the velocity each frame. On each hammer model; the thrower starts it when the aim ray hit a
// hammer and stops it at every throw and catch.
class HeatSeakingHammer : public Engine::Component {
public:
    // Homing ends this close to the target.
    static constexpr float kArrivalDistance = 0.6f;

    bool started = false;
    Engine::Ref<Engine::Transform> targetTransform;
    float seekSpeed = 0.0f;

    // Homes onto `target` at `speed`; nothing when the target is the hammer itself.
    void StartMagnet(Engine::Transform* target, float speed);
    // Ends homing and forgets the target.
    void StopMagnet();

    void Start() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<HeatSeakingHammer>& t);

private:
    // Taken when the component starts.
    Engine::Ref<Engine::Rigidbody> _rb;
};

} // namespace Tallowmere::Game
