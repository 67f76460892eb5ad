#include "game/Game/Enemies/CoinDrop.h"

#include "game/Game/Enemies/Coin.h"
#include "game/Game/Flow/LevelScope.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Game {

void CoinDrop::Reflect(Engine::TypeBuilder<CoinDrop>& t) {
    t.Field("_forcePowerMin", &CoinDrop::_forcePowerMin);
    t.Field("_forcePowerMax", &CoinDrop::_forcePowerMax);
    t.Field("_coinTemplate", &CoinDrop::_coinTemplate);
    t.Field("_range", &CoinDrop::_range);
    t.Method("Drop", &CoinDrop::Drop);
}

using Engine::Random;
using Engine::Vector3;

void CoinDrop::Drop(int amount) {
    if (amount <= 0) return;
    if (!m_missing.Check(_coinTemplate.IsSet(), *this, "_coinTemplate", "the burst holds no coins")) return;
    Engine::Transform* burst = transform();
    // The level this burst lies in (not the active level, which is already the next one during the
    // fade-out of a level change).
    Engine::Transform* level = LevelScope::SpawnParentOf(this);
    for (int i = 0; i < amount; ++i) {
        const float ox = Random::Range(-_range, _range);
        const float oz = Random::Range(-_range, _range);
        Coin* coin = Engine::Instantiate(_coinTemplate,
                                         Engine::InstantiateOptions().Parent(level).At(burst->Position()));
        const float f = Random::Range(_forcePowerMin, _forcePowerMax);
        if (m_missing.Check(static_cast<bool>(coin->_rb), *this, "rigid body on its coins",
                            "the coins neither jump nor spin")) {
            coin->_rb->AddForce(Vector3(ox * f, f, oz * f));
            const float a = Random::Range(-1.0f, 1.0f);
            const float b = Random::Range(-1.0f, 1.0f);
            const float c = Random::Range(-1.0f, 1.0f);
            coin->_rb->SetAngularVelocity(Vector3(a, b, c) * Random::Range(5.0f, 20.0f));
        }
        coin->transform()->SetParent(burst);
    }
}

} // namespace Tallowmere::Game
