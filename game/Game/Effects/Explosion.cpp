#include "game/Game/Effects/Explosion.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"

namespace Tallowmere::Game {

void Explosion::Reflect(Engine::TypeBuilder<Explosion>& t) {
    t.Field("_explosionScale", &Explosion::_explosionScale);
    t.Field("_explosionTime", &Explosion::_explosionTime);
}

using namespace Engine;

void Explosion::Update() {
    _t += Time::DeltaTime();
    const float grown = _explosionTime > 0.0f ? _explosionScale * _t / _explosionTime : _explosionScale;
    transform()->SetLocalScale(Vector3(1.0f) * grown);
    if (!m_tapped) {
        m_tapped = true;
        Haptics::Play(HapticKind::SoftImpact);
    }
    if (_t > _explosionTime) Object::Destroy(gameObject());
}

} // namespace Tallowmere::Game
