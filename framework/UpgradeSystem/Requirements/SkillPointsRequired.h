#pragma once

#include "framework/UpgradeSystem/UpgradeRequirement.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UpgradeSystem {

// A number of unspent skill points (ResourceManager::I->SkillPoints), spent when the stage is bought.
// Skill points have no bounds: consuming always succeeds, even below zero.
class SkillPointsRequired : public UpgradeRequirement {
public:
    int _requiredSkillPoint = 1;

    float EvaluateRequirement() const override;
    bool Process(bool bringResourcesBack) override;

    static void Reflect(Engine::TypeBuilder<SkillPointsRequired>& t);
};

} // namespace Tallowmere::UpgradeSystem
