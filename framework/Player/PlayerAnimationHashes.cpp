#include "framework/Player/PlayerAnimationHashes.h"

#include "engine/animation/Animator.h"

namespace Tallowmere::Player {

uint32_t PlayerAnimationHashes::VerSpeed() {
    static const uint32_t hash = Engine::Animator::StringToHash("verSpeed");
    return hash;
}

uint32_t PlayerAnimationHashes::HorSpeed() {
    static const uint32_t hash = Engine::Animator::StringToHash("horSpeed");
    return hash;
}

uint32_t PlayerAnimationHashes::AnimSpeed() {
    static const uint32_t hash = Engine::Animator::StringToHash("animSpeed");
    return hash;
}

} // namespace Tallowmere::Player
