#pragma once

#include "framework/UpgradeSystem/UpgradeRequirement.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UpgradeSystem {

// A player level to reach (ResourceManager::I->Level): the fraction reached below it, 1 from it on.
class LevelRequired : public UpgradeRequirement {
public:
    int _levelRequired = 1;

    float EvaluateRequirement() const override;

    static void Reflect(Engine::TypeBuilder<LevelRequired>& t);
};

} // namespace Tallowmere::UpgradeSystem
