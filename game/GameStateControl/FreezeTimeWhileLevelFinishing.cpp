/*
 * Stops and restarts game time through the time scale and a flag; the reset must clear that flag,
 * or LateUpdate would set the scale back to zero.
 */
#include "game/GameStateControl/FreezeTimeWhileLevelFinishing.h"

#include "engine/core/Time.h"

namespace Tallowmere::GameStateControl {

void FreezeTimeWhileLevelFinishing::LoseGame() {
    m_frozen = true;
    Engine::Time::SetTimeScale(0.0f);
}

void FreezeTimeWhileLevelFinishing::ResetResult() {
    m_frozen = false;
    Engine::Time::SetTimeScale(1.0f);
}

void FreezeTimeWhileLevelFinishing::LateUpdate() {
    if (m_frozen && Engine::Time::TimeScale() != 0.0f) Engine::Time::SetTimeScale(0.0f);
}

} // namespace Tallowmere::GameStateControl
