#pragma once

#include "framework/Player/ITriggeredByPlayer.h"

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples::Runner {

// A coin on the track: the runner running through its trigger picks it up once (the run's coin count
// grows by `value`) and it disappears.
class RunnerCoin final : public Engine::Component, public Player::ITriggeredByPlayer {
public:
    int value = 1;

    bool IsCollected() const { return m_collected; }
    void Interact() override;

    static void Reflect(Engine::TypeBuilder<RunnerCoin>& t);

private:
    bool m_collected = false;
};

} // namespace Tallowmere::Samples::Runner
