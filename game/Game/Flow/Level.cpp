#include "game/Game/Flow/Level.h"

#include "game/Game/Flow/GameManager.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void Level::Reflect(Engine::TypeBuilder<Level>& t) {
    t.Field("LevelWinCondition", &Level::LevelWinCondition);
    t.Field("PlayerMotions", &Level::PlayerMotions);
    t.Field("_progressBarConditions", &Level::_progressBarConditions);
}

void Level::Update() {
    GameManager* game = GameManager::Current();
    if (!game || game->GameState() != GameStates::InRun || LevelWinCondition.empty()) return;
    for (const auto& motion : PlayerMotions)
        if (motion) motion->TryPlay();
    if (AllWinConditionsHold()) game->FinishLevel(true);
}

bool Level::AllWinConditionsHold() {
    return Condition::AllHold(LevelWinCondition, m_missing, *this, "condition in LevelWinCondition",
                              "the level cannot be won");
}

} // namespace Tallowmere::Game
