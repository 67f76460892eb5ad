#pragma once
// The main scene's managers as the game has them, built in code over level templates made as inactive
// scene objects: input, the coin holder, the level list, the game manager, the fade with its image, the
// debug keys and a main-scene probe of the level events. Restart() kills the app; CreateGame() again is the
// next launch.

#include "tests/framework/LevelFlowFixture.h"

#include "game/Game/Flow/GameManager.h"
#include "game/GameRegistration.h"

#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/DebugManager.h"
#include "framework/Core/FadeHandler.h"
#include "framework/Core/InputManager.h"
#include "framework/Core/LevelManager.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/TypeRegistry.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/ui/UIImage.h"

#include <string>
#include <vector>

namespace Tallowmere::Testing {

class GameFlowFixture : public LevelFlowFixture {
protected:
    struct Scene {
        Core::InputManager* input = nullptr;
        Core::GameResourceHolder* coins = nullptr;
        Core::LevelManager* levels = nullptr;
        Game::GameManager* game = nullptr;
        Core::FadeHandler* fade = nullptr;
        Engine::UIImage* curtain = nullptr;
        Core::DebugManager* debug = nullptr;
    };

    GameFlowFixture() {
        RegisterFrameworkTypes(Engine::TypeRegistry::Global());
        Game::RegisterGameTypes(Engine::TypeRegistry::Global());
    }

    // The managers over groups of the given sizes (levels L0, L1, ...), fading `fadeTime` seconds each
    // way. Nothing has started: the first Step() starts the game.
    Scene CreateGame(const std::vector<int>& groups = {4, 6}, float fadeTime = 0.2f) {
        Scene scene;
        scene.input = Create("Input")->AddComponent<Core::InputManager>();
        scene.coins = CreateCoinHolder();
        scene.levels = Create("Levels")->AddComponent<Core::LevelManager>();
        scene.levels->LevelGroups = LevelGroups(groups);
        scene.game = Create("Game")->AddComponent<Game::GameManager>();
        scene.game->FadeInTime = scene.game->FadeOutTime = fadeTime;
        Engine::GameObject* canvas = Create("Canvas");
        scene.curtain = Create("Curtain", canvas->transform())->AddComponent<Engine::UIImage>();
        scene.curtain->color = Engine::Color(0, 0, 0, 0);
        scene.fade = Create("Fade")->AddComponent<Core::FadeHandler>();
        scene.fade->_image = scene.curtain;
        scene.debug = Create("Debug")->AddComponent<Core::DebugManager>();
        Create("Main")->AddComponent<LevelProbe>();
        LevelProbe::Journal().clear();
        return scene;
    }

    // Runs frames until the level change under way is done (a few seconds at most).
    void FinishLevelChange() {
        for (int i = 0; i < 600 && Game::GameManager::Current()->IsLevelChangePending(); ++i)
            Step();
    }
    // Starts the run of the shown level as the start screen does.
    static void StartRun() { Game::GameManager::Current()->StateChanger(Game::GameStates::InRun); }
    static Game::GameStates State() { return Game::GameManager::Current()->GameState(); }
    static std::vector<std::string> Journal() { return LevelProbe::Journal(); }

    Engine::AnalyticsRecorder analytics;
};

} // namespace Tallowmere::Testing
