#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/ModifierSystem/ModifiableNumber.h"

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace Tallowmere::Core {
class ResourceInt;
}
namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Rigidbody;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// One physical coin of a burst. It rests where it falls until a clear condition of the level is reported
// met (either class-wide OnAnyConditionIsMet), then at the next physics step it lifts off, spins and flies
// in `collectTime` seconds to the coin counter (following the counter's projection as the camera moves),
// adds its worth to the "coin" resource with a soft haptic tap, and is removed. A coin removed before
// that (its level closed) is never earned. On the coin template, with its rigid body and collider.
class Coin final : public Engine::Component {
public:
    // Seconds the flight to the counter lasts.
    float collectTime = 1.0f;
    // The coin's own body.
    Engine::Ref<Engine::Rigidbody> _rb;
    // The worth of one coin, evaluated with the upgrade manager's modifiers when it is earned.
    ModifierSystem::ModifiableNumber Amount;
    // Radius of the marker the authoring tool draws.
    float _r = 1.0f;

    // Run-time state.
    bool _isConditionMet = false;
    bool _isBeingCollected = false;
    Engine::Vector3 _startingPos{0.0f};
    // The target when the flight began (the flight recomputes it every frame).
    Engine::Vector3 flyPos{0.0f};
    Engine::Vector3 angularVel{0.0f};
    Core::ResourceInt* _resource = nullptr;
    bool _isEarned = false;

    // Listens to both clear conditions' class-wide event.
    void Awake() override;
    void OnDestroy() override;
    // Lift-off, once the condition was reported.
    void FixedUpdate() override;

    // The coin is ready to fly.
    void ReadyToCollect();
    // The point on the main camera's ray through the coin counter's screen position, as far from the
    // camera as the coin is now. Without a main camera, the coin's own position (it is earned where it
    // is, after its flight time).
    Engine::Vector3 CalculateFlyPos();
    // Adds the worth (truncated toward zero) to the "coin" resource unless that leaves its range, taps
    // the haptics softly and removes the coin.
    void Earn();

    static void Reflect(Engine::TypeBuilder<Coin>& t);

private:
    Engine::Sequence Collect();

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
