#pragma once

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"
#include "engine/ui/UIText.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The "Level N" label (N = the level index + 1). Two copies exist: the one shown during play
// (_isInGame) is visible from level initialized until the level finishes; the other is the reverse.
class LevelText final : public Core::LevelBehaviour {
public:
    Engine::Ref<Engine::UIText> _levelText;
    bool _isInGame = false;

    void OnLevelInitialized() override;
    void OnLevelFinished(bool success) override;

    // Shows or hides the label's object.
    void ToggleText(bool toggle);
    // The label shows "Level " and the current level index + 1.
    void UpdateLevel();

    // "Level 1" for index 0.
    static std::string LevelLabel(int levelIndex);

    static void Reflect(Engine::TypeBuilder<LevelText>& t);

private:
    bool HasLabel();
};

} // namespace Tallowmere::Game
