#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Object.h"

namespace Tallowmere::UpgradeSystem {

// What an upgrade stage switches on in the modifier system while it is applied, and off when it is
// reverted. A data asset shared by every stage that lists it; the game's kind adds a numeric modifier.
class ModifierUpgrade : public Engine::DataAsset {
public:
    virtual void ActivateModifier() = 0;
    virtual void DeactivateModifier() = 0;
};

} // namespace Tallowmere::UpgradeSystem
