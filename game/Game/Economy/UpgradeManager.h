#pragma once

#include "framework/Core/Singleton.h"
#include "framework/ModifierSystem/ModifierHandler.h"
#include "framework/UpgradeSystem/DefaultUpgrade.h"
#include "framework/UpgradeSystem/UpgradeHolder.h"

#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Owns the game's upgrades, grouped in categories (the screens use the first), and the global modifier
// handler that upgrades add to and game numbers are evaluated with. At creation it brings back every
// saved purchase (stages and modifiers, without charging for them again), and from then on it makes each
// purchase or revert durable at once together with the coin balance, so that a purchase is never kept
// without its price or the price without the purchase. Every upgrade must be a DefaultUpgrade; another
// kind is reported once at creation and left out of restoring and saving. Lives in the main scene,
// reached through UpgradeManager::I.
class UpgradeManager final : public Core::Singleton<UpgradeManager> {
public:
    std::vector<Engine::Ref<UpgradeSystem::UpgradeHolder>> UpgradeCategories;
    // The global handler. When none is set at creation, the manager's own object provides one.
    Engine::Ref<ModifierSystem::ModifierHandler> ModifierHandler;

    void Awake() override;

    // Stores the stage of every upgrade and the coin balance (once the game's resource holder has loaded
    // it), then makes the store durable in one save. The game manager calls it when a level starts,
    // before it saves the coin balance.
    void SaveUpgrades();
    // Stores the stage of every upgrade without making the store durable.
    void WriteUpgrades();

    // The upgrades that are restored and saved, in category and list order.
    std::vector<UpgradeSystem::DefaultUpgrade*> SavedUpgrades() const;

    static void Reflect(Engine::TypeBuilder<UpgradeManager>& t);

private:
    void ReportUnsavedUpgrades() const;
    void UpgradePurchasedOrReverted();
};

} // namespace Tallowmere::Game
