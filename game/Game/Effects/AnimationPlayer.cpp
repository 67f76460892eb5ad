#include "game/Game/Effects/AnimationPlayer.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void AnimationPlayer::Reflect(Engine::TypeBuilder<AnimationPlayer>& t) {
    t.Field("_animator", &AnimationPlayer::_animator);
    t.Field("_stateName", &AnimationPlayer::_stateName);
    t.Field("_playInFixedTime", &AnimationPlayer::_playInFixedTime);
    t.Field("_playOneTime", &AnimationPlayer::_playOneTime);
    t.Method("Play", &AnimationPlayer::Play);
}

void AnimationPlayer::Play() {
    if (_isPlayed) return;
    if (!m_missing.Check(static_cast<bool>(_animator), *this, "_animator", "nothing is played")) return;
    if (_playInFixedTime) {
        _animator->PlayInFixedTime(_stateName, -1, 0.0f);
    } else {
        _animator->Play(_stateName, -1, 0.0f);
    }
    if (_playOneTime) _isPlayed = true;
}

} // namespace Tallowmere::Game
