#include "framework/UpgradeSystem/UpgradeStage.h"

#include "framework/Core/CurrencyResource/ResourceInt.h"
#include "framework/Core/CurrencyResource/SaturatingMath.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <utility>

namespace Tallowmere::UpgradeSystem {

void UpgradeStage::Reflect(Engine::TypeBuilder<UpgradeStage>& t) {
    t.Field("Name", &UpgradeStage::Name);
    t.Field("Description", &UpgradeStage::Description);
    t.Field("OverrideUpgradeName", &UpgradeStage::OverrideUpgradeName);
    t.Field("UpgradeName", &UpgradeStage::UpgradeName);
    t.Field("OverrideUpgradeDescription", &UpgradeStage::OverrideUpgradeDescription);
    t.Field("UpgradeDescription", &UpgradeStage::UpgradeDescription);
    t.Field("_modifiers", &UpgradeStage::_modifiers);
    t.Field("IgnoreRequirements", &UpgradeStage::IgnoreRequirements);
    t.Field("_upgradeRequirements", &UpgradeStage::_upgradeRequirements);
}

bool UpgradeStage::ProcessRequirements() {
    if (IgnoreRequirements) return true;
    for (size_t i = 0; i < _upgradeRequirements.size(); ++i) {
        if (_upgradeRequirements[i]->ProcessRequirementResources()) continue;
        // Starts below the refusing entry, which consumed nothing: a refusal at index 2 gives back
        // 1, then 0. The comparison uses the value before the decrement, so the unsigned counter
        // ends the loop at 0.
        for (size_t done = i; done-- > 0;)
            _upgradeRequirements[done]->BringRequirementResourcesBack();
        return false;
    }
    return true;
}

void UpgradeStage::RefundRequirementResources() {
    if (IgnoreRequirements) return;
    for (const auto& requirement : _upgradeRequirements)
        requirement->BringRequirementResourcesBack();
}

bool UpgradeStage::CanPayRequirementsTogether() const {
    // Few requirements per stage: a flat list of (resource, total) is enough.
    std::vector<std::pair<Core::ResourceInt*, int64_t>> totals;
    for (const auto& requirement : _upgradeRequirements) {
        const UpgradeRequirement::ResourceSpending spending = requirement->Spending();
        // Requirements without a spending, such as a level to reach, add to no total.
        if (!spending.Resource) continue;
        auto it = std::find_if(totals.begin(), totals.end(),
                               [&](const auto& entry) { return entry.first == spending.Resource; });
        if (it == totals.end()) {
            totals.emplace_back(spending.Resource, spending.Amount);
        } else {
            it->second += spending.Amount;
        }
    }
    for (const auto& [resource, total] : totals) {
        // The balance left after paying, worked out in 64 bits: 150 coins and a total of 200 give
        // -50, which a range starting at 0 refuses.
        const int32_t target = Core::SaturateToInt32(static_cast<int64_t>(resource->Amount()) - total);
        if (!resource->Range.IsValueInRange(target)) return false;
    }
    return true;
}

std::string UpgradeStage::GetUpgradeRequirementsDisplay(bool bringResourcesBack) const {
    std::string text;
    for (const auto& requirement : _upgradeRequirements) {
        text += requirement->GetRequirementDisplay(bringResourcesBack);
        // Added even when the display is empty, so a requirement without a text still takes up a
        // line.
        text += "\n";
    }
    return text;
}

UpgradeStageData UpgradeStage::Data() const {
    // Modifiers and UpgradeRequirements hand over views of this stage's lists; no list is copied
    // by these calls.
    return UpgradeStageData{Name, Description, Modifiers(), IgnoreRequirements, UpgradeRequirements()};
}

} // namespace Tallowmere::UpgradeSystem
