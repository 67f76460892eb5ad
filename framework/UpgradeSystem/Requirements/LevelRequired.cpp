#include "framework/UpgradeSystem/Requirements/LevelRequired.h"

#include "framework/Core/CurrencyResource/ResourceManager.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::UpgradeSystem {

void LevelRequired::Reflect(Engine::TypeBuilder<LevelRequired>& t) {
    t.Field("_levelRequired", &LevelRequired::_levelRequired);
}

float LevelRequired::EvaluateRequirement() const {
    const int level = Core::ResourceManager::I->Level;
    if (level >= _levelRequired) return 1.0f;
    // Only a negative level stays below a required level of 0 or less; it has reached nothing.
    if (_levelRequired <= 0) return 0.0f;
    return static_cast<float>(level) / static_cast<float>(_levelRequired);
}

} // namespace Tallowmere::UpgradeSystem
