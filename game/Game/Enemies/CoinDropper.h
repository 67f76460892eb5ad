#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/ModifierSystem/ModifiableNumber.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

class CoinDrop;

// Decides how many coins an enemy holds and drops them as one burst where the enemy stands when it is
// defeated. On each enemy.
class CoinDropper final : public Engine::Component {
public:
    // The burst template, carrying a CoinDrop.
    Engine::TemplateRef<CoinDrop> _coinDropTemplate;
    // The number of coins in a burst, evaluated with the upgrade manager's modifiers at the drop.
    ModifierSystem::ModifiableNumber Amount;

    // A burst at the dropper's position, in the dropper's level, with Amount coins (truncated toward
    // zero).
    void Drop();

    static void Reflect(Engine::TypeBuilder<CoinDropper>& t);

private:
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
