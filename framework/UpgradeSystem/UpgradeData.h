#pragma once

#include "framework/UpgradeSystem/UpgradeStageData.h"

#include <optional>
#include <string>

namespace Tallowmere::UpgradeSystem {

// An upgrade presented at one stage: that stage (none outside the stage list) and the name and
// description in effect there.
struct UpgradeData {
    std::optional<UpgradeStageData> Stage;
    std::string Name;
    std::string Description;
};

} // namespace Tallowmere::UpgradeSystem
