/*
 * Keeps an upgrade's progress as one integer, the number of applied stages, and rebuilds it on
 * load by replaying the stages in buying order.
 */
#include "framework/UpgradeSystem/DefaultUpgrade.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>

namespace Tallowmere::UpgradeSystem {

void DefaultUpgrade::SaveUpgrade() const {
    Engine::PlayerPrefs::SetInt(SaveKey(), NextStageIndex());
}

void DefaultUpgrade::LoadUpgrade() {
    const int saved = Engine::PlayerPrefs::GetInt(SaveKey(), 0);
    const int restored = std::clamp(saved, 0, StageCount());
    if (restored != saved)
        Engine::Log::Warning(
            Engine::Text::Format("Upgrade \"{0}\" has a saved stage of {1} but {2} stages; it is "
                                 "restored to {3}.",
                                 UpgradeName, saved, StageCount(), restored),
            this);
    // Each call moves the index on by one: a saved 3 on a fresh upgrade replays stages 0, 1 and 2.
    // An upgrade already at or past that count is left as it is.
    while (NextStageIndex() < restored)
        RestoreNextStage();
}

} // namespace Tallowmere::UpgradeSystem
