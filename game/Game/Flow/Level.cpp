#include "game/Game/Flow/Level.h"

#include "game/Game/Flow/GameManager.h"
#include "game/Game/Common/MissingReference.h"

namespace Tallowmere::Game {

void Level::Update() {
    GameManager* game = GameManager::Current();
    if (!game || game->GameState() != GameStates::InRun || LevelWinCondition.empty()) return;
    for (const auto& motion : PlayerMotions)
        if (motion) motion->TryPlay();
    if (AllWinConditionsHold()) game->FinishLevel(true);
}

bool Level::AllWinConditionsHold() {
    for (const auto& condition : LevelWinCondition) {
        if (!condition) {
            MissingReference::Report(this, m_reportedCondition, "condition in LevelWinCondition",
                                     "the level cannot be won");
            return false;
        }
        if (!condition->Evaluate()) return false;
    }
    return true;
}

} // namespace Tallowmere::Game
