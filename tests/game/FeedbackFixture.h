#pragma once
// The game's effects, HUD and screens in a world with the game flow's managers. Content types are
// registered so that templates can be copied.

#include "apps/game/AllTypes.h"
#include "game/Game/Flow/Condition.h"
#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/Level.h"

#include "framework/Core/Juice/Juice.h"
#include "framework/Core/Juice/JuiceCurves.h"
#include "framework/Core/Juice/JuiceManager.h"
#include "framework/Core/LevelManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRecorder.h"
#include "tests/framework/EconomyFixture.h"

#include <memory>
#include <vector>

namespace Tallowmere::Testing {

// A condition a test switches on and off.
class Flag final : public Game::Condition {
public:
    bool holds = false;
    bool Evaluate() override { return holds; }
};

// The feedback set-up over a world with its own data folder and preference store: the level manager,
// the game manager with a level placed in the scene as the active level, and the juice manager. The game
// has started (its first level-initialized event is over) when a test begins.
class FeedbackFixture : public EconomyFixture {
protected:
    FeedbackFixture() {
        Engine::Analytics::Reset();
        // Every library's types, lower layers first, as the game binary registers them.
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Apps::RegisterAllTypes(types);
        levels = Create("Levels")->AddComponent<Core::LevelManager>();
        Engine::GameObject* levelObject = Create("Level");
        level = levelObject;
        game = Create("Game")->AddComponent<Game::GameManager>();
        game->Level = gameLevel = levelObject->AddComponent<Game::Level>();
        game->SetActiveLevel(game->Level);
        juiceManager = Create("JuiceManager")->AddComponent<Core::JuiceManager>();
        templates = Create("Templates", nullptr, false);
        Step(); // the game starts: the placed level is initialized
    }
    ~FeedbackFixture() override {
        Engine::Haptics::SetEnabled(true);
        Engine::Time::SetTimeScale(1.0f);
        Engine::Analytics::Reset();
    }

    // A scale punch on `target`: 1 to `peak` and back over the juice's duration.
    Core::Juice Punch(Engine::Transform* target, float peak = 1.3f) {
        auto curves = std::make_unique<Core::JuiceCurves>();
        curves->EffectsScale = true;
        const Engine::Curve punch({{0, 1, 0, 0}, {0.5f, peak, 0, 0}, {1, 1, 0, 0}});
        curves->XScaleCurve = curves->YScaleCurve = curves->ZScaleCurve = punch;
        Core::Juice juice;
        juice.TargetTransform = target;
        juice.JuiceCurves = curves.get();
        ownedCurves.push_back(std::move(curves));
        return juice;
    }

    Core::LevelManager* levels = nullptr;
    Game::GameManager* game = nullptr;
    Core::JuiceManager* juiceManager = nullptr;
    // The active level's object, and its game level component (with no win conditions: never won by
    // itself).
    Engine::Ref<Engine::GameObject> level;
    Game::Level* gameLevel = nullptr;
    // An inactive root to keep templates under: their copies are active.
    Engine::GameObject* templates = nullptr;
    std::vector<std::unique_ptr<Core::JuiceCurves>> ownedCurves;
    Engine::HapticsRecorder haptics;
};

} // namespace Tallowmere::Testing
