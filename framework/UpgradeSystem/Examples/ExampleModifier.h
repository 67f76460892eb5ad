#pragma once

#include "framework/UpgradeSystem/ModifierUpgrade.h"

namespace Tallowmere::UpgradeSystem {

// A sample modifier upgrade that only reports being switched on and off.
class ExampleModifier : public ModifierUpgrade {
public:
    void ActivateModifier() override;
    void DeactivateModifier() override;
};

} // namespace Tallowmere::UpgradeSystem
