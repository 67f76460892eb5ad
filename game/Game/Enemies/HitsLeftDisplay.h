#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

class BossScript;

// Shows how many counted hits a boss has left: of the authored `pips` (marks over its head, one a hit),
// the first `hits left` are shown and the rest hidden; none once it is dead. The boss's hits are its
// authored reactions, so a boss of three reactions shows three pips. It follows the boss each frame (the
// damage event comes before the hit is counted). On the boss's template, beside or below its BossScript.
class HitsLeftDisplay final : public Engine::Component {
public:
    // The boss on this object or above it when not set.
    Engine::Ref<BossScript> boss;
    std::vector<Engine::Ref<Engine::GameObject>> pips;

    void Start() override;
    void Update() override;

    // The hits the pips show now.
    int Shown() const { return m_shown; }

    static void Reflect(Engine::TypeBuilder<HitsLeftDisplay>& t);

private:
    void Show(int left);

    int m_shown = -1;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
