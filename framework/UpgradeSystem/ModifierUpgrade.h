#pragma once

#include "engine/content/DataAsset.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UpgradeSystem {

// What an upgrade stage switches on in the modifier system while it is applied, and off when it is
// reverted. A data asset shared by every stage that lists it; the game's kind adds a numeric modifier.
class ModifierUpgrade : public Engine::DataAsset {
public:
    virtual void ActivateModifier() = 0;
    virtual void DeactivateModifier() = 0;

    static void Reflect(Engine::TypeBuilder<ModifierUpgrade>& t);
};

} // namespace Tallowmere::UpgradeSystem
