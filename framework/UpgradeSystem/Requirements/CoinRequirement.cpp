#include "framework/UpgradeSystem/Requirements/CoinRequirement.h"

#include "framework/Core/CurrencyResource/GameResourceHolder.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <cstdint>

namespace Tallowmere::UpgradeSystem {

void CoinRequirement::Reflect(Engine::TypeBuilder<CoinRequirement>& t) {
    t.Field("_cost", &CoinRequirement::_cost);
}

Core::ResourceInt& CoinRequirement::Coins() {
    Core::ResourceInt* coins =
        Core::GameResourceHolder::I->GetResourceInt(Core::GameResourceHolder::kCoinResource);
    if (!coins)
        throw Engine::MissingReferenceError("The game's resource holder has no whole-number coin resource.");
    return *coins;
}

float CoinRequirement::EvaluateRequirement() const {
    // Also keeps a zero cost from reaching the division below.
    if (_cost <= 0) return 0.0f;
    // Whole-number division drops the fraction: 99 coins against a cost of 100 give 0, while 250
    // give 2, which the clamp lowers to 1.
    const int64_t quotient = static_cast<int64_t>(Coins().Amount()) / _cost;
    return std::clamp(static_cast<float>(quotient), 0.0f, 1.0f);
}

bool CoinRequirement::Process(bool bringResourcesBack) {
    Core::ResourceInt& coins = Coins();
    return bringResourcesBack ? coins.TryEarn(_cost) : coins.TrySpend(_cost);
}

std::string CoinRequirement::GetRequirementDisplay(bool bringResourcesBack) const {
    (void)bringResourcesBack;
    return std::to_string(_cost) + "$";
}

UpgradeRequirement::ResourceSpending CoinRequirement::Spending() const {
    // Lets CanPayRequirementsTogether add up several coin prices of one stage.
    return ResourceSpending{&Coins(), _cost};
}

} // namespace Tallowmere::UpgradeSystem
