#pragma once

#include "framework/Player/ITriggeredByPlayer.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples::Runner {

// A pad on the track that throws the runner up as it runs over it (a trigger beside the pad's body):
// the runner's upward speed becomes launchSpeed, whatever it was, so that every pass flies the same arc
// over the gap behind the pad.
class JumpPad final : public Engine::Component, public Player::ITriggeredByPlayer {
public:
    // World units per second upwards.
    float launchSpeed = 9.0f;

    void Interact() override;

    static void Reflect(Engine::TypeBuilder<JumpPad>& t);
};

} // namespace Tallowmere::Samples::Runner
