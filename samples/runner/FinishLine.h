#pragma once

#include "framework/Player/ITriggeredByPlayer.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples::Runner {

// The finish gate's trigger: the runner crossing it wins the level. Sits in the finish segment.
class FinishLine final : public Engine::Component, public Player::ITriggeredByPlayer {
public:
    void Interact() override;

    static void Reflect(Engine::TypeBuilder<FinishLine>& t);
};

} // namespace Tallowmere::Samples::Runner
