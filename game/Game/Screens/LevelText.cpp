#include "game/Game/Screens/LevelText.h"

#include "game/Game/Flow/LevelScope.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tallowmere::Game {

void LevelText::Reflect(Engine::TypeBuilder<LevelText>& t) {
    t.Field("_levelText", &LevelText::_levelText);
    t.Field("_isInGame", &LevelText::_isInGame);
}

using namespace Engine;

void LevelText::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    ToggleText(_isInGame);
    UpdateLevel();
}

void LevelText::OnLevelFinished(bool success) {
    LevelBehaviour::OnLevelFinished(success);
    UpdateLevel();
    ToggleText(!_isInGame);
}

bool LevelText::HasLabel() {
    // An exception here would end the level event for every component after this one.
    if (_levelText) return true;
    Log::Warning("LevelText has no label to show the level in.", this);
    return false;
}

void LevelText::ToggleText(bool toggle) {
    if (HasLabel()) _levelText->gameObject()->SetActive(toggle);
}

void LevelText::UpdateLevel() {
    if (HasLabel()) _levelText->text = LevelLabel(LevelScope::CurrentLevelIndex());
}

std::string LevelText::LevelLabel(int levelIndex) {
    return "Level " + std::to_string(levelIndex + 1);
}

} // namespace Tallowmere::Game
