#pragma once

#include "framework/Core/LevelBehaviour.h"
#include "framework/UpgradeSystem/Upgrade.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UIText.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

class UpgradeButtonBus;

// One upgrade panel of the start screen: the level reached ("Lv. 2"), what the next stage does (its
// description), its price ("150", beside a coin icon; a price that is not in coins by its own display)
// or "MAX" (the coin icon hidden), a look of what the next stage gives (one authored object per stage),
// a hint shown while the next stage is affordable, and the buy button. The upgrade is the one at
// UpgradeIndex in the upgrade manager's first category. The panel refreshes at every level initialized,
// and every panel refreshes after any purchase (OnAnyPurchase), so that a card the player can no longer
// afford never says "Upgrade!". An index that names no upgrade is reported and the panel is left with
// its button shown disabled.
class UpgradeUI final : public Core::LevelBehaviour {
public:
    Engine::Ref<Engine::UIText> _valueText;
    Engine::Ref<Engine::UIText> _levelText;
    Engine::Ref<Engine::GameObject> _upgradeNowText;
    Engine::Ref<UpgradeButtonBus> _upgradeButtonBus;
    // Position of the upgrade in the first category.
    int UpgradeIndex = 0;
    // Optional: the next stage's description; "All bought" once fully upgraded.
    Engine::Ref<Engine::UIText> _descriptionText;
    // Optional: the coin icon beside the price, hidden at "MAX".
    Engine::Ref<Engine::GameObject> _priceIcon;
    // Optional: one look a stage, of which the next stage's is shown (the last once fully upgraded).
    std::vector<Engine::Ref<Engine::GameObject>> _stageLooks;
    // The upgrade shown.
    Engine::Ref<UpgradeSystem::Upgrade> _upgrade;

    // Class-wide: a stage of some upgrade was bought; every panel refreshes.
    static inline Engine::Event<> OnAnyPurchase;

    void Awake() override;
    void OnDestroy() override;
    void OnLevelInitialized() override;
    void OnLevelFinished(bool success) override;

    // UpdateDisplay and UpdateButton.
    void Refresh();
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
    // The price of a stage: each coin requirement's cost ("150"), any other requirement by its own
    // display, one a line.
    static std::string PriceLabel(const UpgradeSystem::UpgradeStage& stage);

    static void Reflect(Engine::TypeBuilder<UpgradeUI>& t);
};

} // namespace Tallowmere::Game
