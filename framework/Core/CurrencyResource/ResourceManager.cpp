#include "framework/Core/CurrencyResource/ResourceManager.h"

#include "framework/Core/CurrencyResource/SaturatingMath.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <cstdint>

namespace Tallowmere::Core {

void ResourceManager::Reflect(Engine::TypeBuilder<ResourceManager>& t) {
    t.Field("SkillPoints", &ResourceManager::SkillPoints);
    t.Field("Level", &ResourceManager::Level);
    t.Field("ExperienceThresholds", &ResourceManager::ExperienceThresholds);
}

void ResourceManager::SetExperiencePoints(int value) {
    _experiencePoints = value;
    LevelUpControl();
}

void ResourceManager::LevelUpControl() {
    // The running sum is 64-bit so that long threshold lists cannot overflow it.
    int64_t sum = 0;
    int reached = 0;
    const int count = static_cast<int>(ExperienceThresholds.size());
    // With thresholds 0, 100, 150 and 120 experience the sums are 0, 100, 250, so reached is 2.
    while (reached < count) {
        sum += ExperienceThresholds[static_cast<size_t>(reached)];
        if (_experiencePoints < sum) break;
        ++reached;
    }
    // Gaining several levels at once grants a point for each but raises LevelUp once.
    if (Level < reached) {
        SkillPoints = SaturatingAdd(SkillPoints, SaturatingSubtract(reached, Level));
        Level = reached;
        LevelUp.Raise();
    }
    ExperienceUpdate.Raise();
}

int ResourceManager::ExperienceRequiredForLevel(int level) const {
    if (level <= 0) return 0;
    int64_t sum = 0;
    const size_t count = std::min(static_cast<size_t>(level), ExperienceThresholds.size());
    for (size_t i = 0; i < count; ++i)
        sum += ExperienceThresholds[i];
    return SaturateToInt32(sum);
}

} // namespace Tallowmere::Core
