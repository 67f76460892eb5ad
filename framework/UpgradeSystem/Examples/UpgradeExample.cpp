/*
 * Prices a stage by adding up its CurrencyRequired amounts, and uses that same sum for the check,
 * the payment and the refund, so the three agree while the stage's data stays unchanged. Currency
 * is static, so instances of this kind share one balance.
 */
#include "framework/UpgradeSystem/Examples/UpgradeExample.h"

#include "framework/UpgradeSystem/Examples/CurrencyRequired.h"

#include "framework/Core/CurrencyResource/SaturatingMath.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace Tallowmere::UpgradeSystem {

void UpgradeExample::UpgradeApplied(int stageIndex) {
    Engine::Log::Info(Engine::Text::Format("Applied stage {0}", stageIndex), this);
}

void UpgradeExample::UpgradeReverted(int stageIndex) {
    Engine::Log::Info(Engine::Text::Format("Reverted stage {0}", stageIndex), this);
}

int64_t UpgradeExample::StagePrice(int stageIndex) const {
    if (!HasStageIndex(stageIndex)) return 0;
    const UpgradeStage& stage = Stages[static_cast<size_t>(stageIndex)];
    if (stage.IgnoreRequirements) return 0;
    // Summed in 64 bits: two amounts of 2,000,000,000 give 4,000,000,000, which would overflow an
    // int.
    int64_t price = 0;
    for (const auto& requirement : stage._upgradeRequirements)
        if (auto* currency = dynamic_cast<const CurrencyRequired*>(requirement.Get()))
            price += currency->RequiredAmount;
    return price;
}

void UpgradeExample::ProcessRequirementsForStage(int stageIndex) {
    // ApplyNextStage gets here without the custom check, so the balance can drop below zero: 50
    // less a price of 60 leaves -10.
    Currency = Core::SaturateToInt32(Currency - StagePrice(stageIndex));
}

void UpgradeExample::RefundResourcesForStage(int stageIndex) {
    Currency = Core::SaturateToInt32(Currency + StagePrice(stageIndex));
}

bool UpgradeExample::AreCustomRequirementsMet(int stageIndex) {
    // The total, not each amount alone: two prices of 60 need 120.
    return StagePrice(stageIndex) <= Currency;
}

} // namespace Tallowmere::UpgradeSystem
