#include "game/Game/Screens/CampaignComplete.h"

#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"
#include "framework/Core/LevelManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Tallowmere::Game {

void CampaignComplete::Reflect(Engine::TypeBuilder<CampaignComplete>& t) {
    t.Field("_panel", &CampaignComplete::_panel);
    t.Field("_totalsText", &CampaignComplete::_totalsText);
    t.Field("_hiddenWhileShown", &CampaignComplete::_hiddenWhileShown);
}

std::string CampaignComplete::TotalsLabel(int levels, int coins, int tries) {
    return "All " + std::to_string(levels) + " levels won\n" + std::to_string(coins) + " coins, " +
           std::to_string(tries) + (tries == 1 ? " try" : " tries");
}

void CampaignComplete::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    Show(false);
}

void CampaignComplete::OnLevelFinished(bool success) {
    LevelBehaviour::OnLevelFinished(success);
    ++m_tries;
    Core::LevelManager* levels = Core::LevelManager::I.Get();
    if (!success || !levels) return;
    const int total = levels->TotalLevelCount();
    if (total <= 0 || levels->CurrentLevelIndex() != total - 1) return;
    Core::ResourceInt* coins =
        Core::GameResourceHolder::I ? Core::GameResourceHolder::I->GetResourceInt("coin") : nullptr;
    const std::string totals = TotalsLabel(total, coins ? coins->Amount() : 0, m_tries);
    if (_totalsText) _totalsText->text = totals;
    Engine::Log::Info("Campaign complete: " + totals.substr(0, totals.find('\n')) + ", " +
                          totals.substr(totals.find('\n') + 1),
                      this);
    Show(true);
}

void CampaignComplete::Show(bool shown) {
    m_shown = shown;
    if (_panel) _panel->SetActive(shown);
    if (_hiddenWhileShown) _hiddenWhileShown->SetActive(!shown);
}

} // namespace Tallowmere::Game
