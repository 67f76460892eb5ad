#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

class Coin;

// A burst of physical coins: each coin starts at the burst's position with a random upward push and spin,
// and stays a child of the burst object. On the burst template.
class CoinDrop final : public Engine::Component {
public:
    // Bounds of the upward impulse strength.
    float _forcePowerMin = 100.0f;
    float _forcePowerMax = 200.0f;
    // Template of one coin.
    Engine::TemplateRef<Coin> _coinTemplate;
    // Largest sideways factor, on each horizontal axis.
    float _range = 0.5f;

    // Spawns `amount` coins (none for 0 or less).
    void Drop(int amount);

    static void Reflect(Engine::TypeBuilder<CoinDrop>& t);

private:
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
