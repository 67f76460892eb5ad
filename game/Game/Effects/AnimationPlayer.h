#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Plays one animator state when an authored event asks, optionally only the first time. Without an
// animator it reports that once and plays nothing, instead of failing the event that called it.
class AnimationPlayer final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _animator;
    std::string _stateName;
    // Start the state at 0 seconds (fixed time) rather than at normalised time 0.
    bool _playInFixedTime = false;
    // Play only once; later calls do nothing.
    bool _playOneTime = false;
    bool _isPlayed = false;

    void Play();

    static void Reflect(Engine::TypeBuilder<AnimationPlayer>& t);

private:
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
