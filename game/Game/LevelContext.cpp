#include "game/Game/LevelContext.h"

namespace Tallowmere::Game {

std::function<Engine::Transform*()> LevelContext::ActiveLevelObjectHook;
std::function<int()> LevelContext::CurrentLevelIndexHook;
std::function<float()> LevelContext::LevelEndTimeHook;
std::function<std::vector<Condition*>()> LevelContext::ProgressConditionsHook;

Engine::Transform* LevelContext::ActiveLevelObject() {
    return ActiveLevelObjectHook ? ActiveLevelObjectHook() : nullptr;
}

int LevelContext::CurrentLevelIndex() {
    return CurrentLevelIndexHook ? CurrentLevelIndexHook() : 0;
}

float LevelContext::LevelEndTime() {
    return LevelEndTimeHook ? LevelEndTimeHook() : 3.0f;
}

std::vector<Condition*> LevelContext::ProgressConditions() {
    return ProgressConditionsHook ? ProgressConditionsHook() : std::vector<Condition*>{};
}

void LevelContext::Reset() {
    ActiveLevelObjectHook = nullptr;
    CurrentLevelIndexHook = nullptr;
    LevelEndTimeHook = nullptr;
    ProgressConditionsHook = nullptr;
}

} // namespace Tallowmere::Game
