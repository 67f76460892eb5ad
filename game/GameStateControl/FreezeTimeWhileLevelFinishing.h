#pragma once

#include "game/GameStateControl/LevelEndControl.h"

namespace Tallowmere::GameStateControl {

// Stops time when a level is finished and lets it run again when the level is closed. While frozen it
// holds the time scale at 0 at the end of every frame, so that nothing that sets the time scale in between
// (a catch, a scripted motion) lets the finished level move again; the fades and the UI run on unscaled
// time.
class FreezeTimeWhileLevelFinishing : public LevelEndControl {
public:
    void LoseGame() override;
    void ResetResult() override;
    bool IsFrozen() const { return m_frozen; }

    void LateUpdate() override;

private:
    bool m_frozen = false;
};

} // namespace Tallowmere::GameStateControl
