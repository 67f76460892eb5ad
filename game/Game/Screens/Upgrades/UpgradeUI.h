#pragma once

#include "framework/Core/LevelBehaviour.h"
#include "framework/UpgradeSystem/Upgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UIText.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

class UpgradeButtonBus;

// One upgrade panel of the start screen: the level reached ("Lv. 2"), the next stage's price ("150$")
// or "MAX", a hint shown while the next stage is affordable, and the buy button. The upgrade is the one
// at UpgradeIndex in the upgrade manager's first category. The panel refreshes at every level
// initialized; after a purchase the texts follow at once, the button's look and the hint at the next
// level initialized. An index that names no upgrade is reported and the panel is left with its button
// shown disabled.
class UpgradeUI final : public Core::LevelBehaviour {
public:
    Engine::Ref<Engine::UIText> _valueText;
    Engine::Ref<Engine::UIText> _levelText;
    Engine::Ref<Engine::GameObject> _upgradeNowText;
    Engine::Ref<UpgradeButtonBus> _upgradeButtonBus;
    // Position of the upgrade in the first category.
    int UpgradeIndex = 0;
    // The upgrade shown.
    Engine::Ref<UpgradeSystem::Upgrade> _upgrade;

    void OnLevelInitialized() override;
    void OnLevelFinished(bool success) override;

    // Level and price, or level and "MAX".
    void UpdateDisplay();
    // The button's look and the hint from whether the next stage's requirements are met.
    void UpdateButton();
    // "Lv. " and the next stage index + 1.
    void UpdateLevel();
    void DisplayRequirements();
    void DisplayFullyUpgraded();

    // The upgrade at `index` of the upgrade manager's first category; null when there is none (an error
    // naming `context` is logged when `report` is set).
    static UpgradeSystem::Upgrade* UpgradeAt(int index, const Engine::Object* context, bool report);
    static std::string LevelLabel(int nextStageIndex);

    static void Reflect(Engine::TypeBuilder<UpgradeUI>& t);
};

} // namespace Tallowmere::Game
