#include "game/Game/Economy/UpgradeManager.h"

#include "framework/Core/CurrencyResource/GameResourceHolder.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/PlayerPrefs.h"

namespace Tallowmere::Game {

void UpgradeManager::Reflect(Engine::TypeBuilder<UpgradeManager>& t) {
    t.Field("UpgradeCategories", &UpgradeManager::UpgradeCategories);
    t.Field("ModifierHandler", &UpgradeManager::ModifierHandler);
    t.Method("SaveUpgrades", &UpgradeManager::SaveUpgrades);
}

void UpgradeManager::Awake() {
    Singleton::Awake();
    if (I.Get() != this) return;
    if (!ModifierHandler) {
        ModifierSystem::ModifierHandler* own = GetComponent<ModifierSystem::ModifierHandler>();
        ModifierHandler = own ? own : gameObject()->AddComponent<ModifierSystem::ModifierHandler>();
    }

    ReportUnsavedUpgrades();
    const std::vector<UpgradeSystem::DefaultUpgrade*> upgrades = SavedUpgrades();
    for (UpgradeSystem::DefaultUpgrade* upgrade : upgrades)
        upgrade->LoadUpgrade();
    // Only after the restore: bringing back a saved stage is not a purchase.
    for (UpgradeSystem::DefaultUpgrade* upgrade : upgrades) {
        upgrade->OnActivateUpgrade.Add(this, &UpgradeManager::UpgradePurchasedOrReverted);
        upgrade->OnDeactivateUpgrade.Add(this, &UpgradeManager::UpgradePurchasedOrReverted);
    }
}

std::vector<UpgradeSystem::DefaultUpgrade*> UpgradeManager::SavedUpgrades() const {
    std::vector<UpgradeSystem::DefaultUpgrade*> upgrades;
    for (const auto& category : UpgradeCategories) {
        if (!category) continue;
        for (const auto& upgrade : category->Upgrades)
            if (auto* saved = dynamic_cast<UpgradeSystem::DefaultUpgrade*>(upgrade.Get()))
                upgrades.push_back(saved);
    }
    return upgrades;
}

void UpgradeManager::ReportUnsavedUpgrades() const {
    for (size_t c = 0; c < UpgradeCategories.size(); ++c) {
        const auto& category = UpgradeCategories[c];
        if (!category) {
            Engine::Log::Error(Engine::Text::Format("Upgrade category {0} is not set.", c), this);
            continue;
        }
        for (size_t u = 0; u < category->Upgrades.size(); ++u) {
            UpgradeSystem::Upgrade* upgrade = category->Upgrades[u].Get();
            if (!upgrade) {
                Engine::Log::Error(
                    Engine::Text::Format("Upgrade {0} of category \"{1}\" is not set.", u, category->Name()),
                    this);
            } else if (!dynamic_cast<UpgradeSystem::DefaultUpgrade*>(upgrade)) {
                Engine::Log::Error(Engine::Text::Format("Upgrade \"{0}\" of category \"{1}\" is a {2}, not a "
                                                        "DefaultUpgrade: it is neither restored nor saved.",
                                                        upgrade->UpgradeName, category->Name(),
                                                        upgrade->TypeName()),
                                   this);
            }
        }
    }
}

void UpgradeManager::WriteUpgrades() {
    for (UpgradeSystem::DefaultUpgrade* upgrade : SavedUpgrades())
        upgrade->SaveUpgrade();
}

void UpgradeManager::SaveUpgrades() {
    WriteUpgrades();
    if (Core::GameResourceHolder::I) Core::GameResourceHolder::I->WriteResources();
    Engine::PlayerPrefs::Save();
}

void UpgradeManager::UpgradePurchasedOrReverted() {
    SaveUpgrades();
}

} // namespace Tallowmere::Game
