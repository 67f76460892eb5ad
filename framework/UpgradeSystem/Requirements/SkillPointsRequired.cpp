#include "framework/UpgradeSystem/Requirements/SkillPointsRequired.h"

#include "framework/Core/CurrencyResource/ResourceManager.h"
#include "framework/Core/CurrencyResource/SaturatingMath.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::UpgradeSystem {

void SkillPointsRequired::Reflect(Engine::TypeBuilder<SkillPointsRequired>& t) {
    t.Field("_requiredSkillPoint", &SkillPointsRequired::_requiredSkillPoint);
}

float SkillPointsRequired::EvaluateRequirement() const {
    return Core::ResourceManager::I->SkillPoints < _requiredSkillPoint ? 0.0f : 1.0f;
}

bool SkillPointsRequired::Process(bool bringResourcesBack) {
    // Must stay a reference: the assignment below writes through it to the manager's counter.
    int& points = Core::ResourceManager::I->SkillPoints;
    points = bringResourcesBack ? Core::SaturatingAdd(points, _requiredSkillPoint)
                                : Core::SaturatingSubtract(points, _requiredSkillPoint);
    return true;
}

} // namespace Tallowmere::UpgradeSystem
