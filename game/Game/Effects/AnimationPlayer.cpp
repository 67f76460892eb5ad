#include "game/Game/Effects/AnimationPlayer.h"

namespace Tallowmere::Game {

void AnimationPlayer::Play() {
    if (_isPlayed) return;
    if (_playInFixedTime) {
        _animator->PlayInFixedTime(_stateName, -1, 0.0f);
    } else {
        _animator->Play(_stateName, -1, 0.0f);
    }
    if (_playOneTime) _isPlayed = true;
}

} // namespace Tallowmere::Game
