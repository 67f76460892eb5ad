#pragma once

#include "game/GameStateControl/LevelEndControl.h"

namespace Tallowmere::GameStateControl {

// Switches touch input off when a level is finished and on again when the level is closed.
class StopInputsOnLevelFinished : public LevelEndControl {
public:
    void LoseGame() override;
    void ResetResult() override;
};

} // namespace Tallowmere::GameStateControl
