#pragma once
// A headless world for the game's effects, HUD and screens: the juice manager, a level object that
// stands for the active level, and the game flow's answers (level index, level-end time, progress
// conditions) set by each test. Content types are registered so that templates can be copied.

#include "PresentationTypesForTests.h"

#include "game/Game/Condition.h"
#include "game/Game/FeedbackTypes.h"
#include "game/Game/LevelContext.h"

#include "framework/Core/Juice/Juice.h"
#include "framework/Core/Juice/JuiceCurves.h"
#include "framework/Core/Juice/JuiceManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRecorder.h"

#include <memory>
#include <vector>

namespace Tallowmere::Testing {

// A condition a test switches on and off.
class Flag final : public Game::Condition {
public:
    bool holds = false;
    bool Evaluate() override { return holds; }
};

// Adds the feedback set-up to a world fixture (WorldFixture or one derived from it).
template <class Base>
class FeedbackFixtureOf : public Base {
protected:
    FeedbackFixtureOf() {
        Game::LevelContext::Reset();
        Game::RegisterFeedbackTypes(Engine::TypeRegistry::Global());
        RegisterPresentationTypesForTests(Engine::TypeRegistry::Global());
        juiceManager = this->Create("JuiceManager")->template AddComponent<Core::JuiceManager>();
        level = this->Create("Level");
        Game::LevelContext::ActiveLevelObjectHook = [this]() -> Engine::Transform* {
            return level ? level->transform() : nullptr;
        };
        Game::LevelContext::CurrentLevelIndexHook = [this] { return levelIndex; };
        Game::LevelContext::LevelEndTimeHook = [this] { return levelEndTime; };
        Game::LevelContext::ProgressConditionsHook = [this] { return progressConditions; };
        templates = this->Create("Templates", nullptr, false);
    }
    ~FeedbackFixtureOf() override {
        Game::LevelContext::Reset();
        Engine::Haptics::SetEnabled(true);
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

    Core::JuiceManager* juiceManager = nullptr;
    Engine::Ref<Engine::GameObject> level;
    // An inactive root to keep templates under: their copies are active.
    Engine::GameObject* templates = nullptr;
    int levelIndex = 0;
    float levelEndTime = 3.0f;
    std::vector<Game::Condition*> progressConditions;
    std::vector<std::unique_ptr<Core::JuiceCurves>> ownedCurves;
    Engine::HapticsRecorder haptics;
};

} // namespace Tallowmere::Testing
