#include "game/GameTypes.h"

#include "game/Game/Economy/AddNumericModifier.h"
#include "game/Game/Flow/Condition.h"
#include "game/Game/EnemyTypes.h"
#include "game/Game/Economy/ExampleUpgradeManager.h"
#include "game/Game/FeedbackTypes.h"
#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/GameStates.h"
#include "game/Game/HammerTypes.h"
#include "game/Game/OnboardingTypes.h"
#include "game/Game/Economy/UpgradeLoader.h"
#include "game/Game/Economy/UpgradeManager.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/LevelBehaviour.h"
#include "framework/FrameworkTypes.h"
#include "framework/UpgradeSystem/ModifierUpgrade.h"

#include "engine/content/TypeRegistry.h"

namespace Tallowmere::Game {

using Engine::Component;
using Engine::TypeBuilder;

void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterFrameworkTypes(types);

    types.RegisterEnum<GameStates>("GameStates", {{"Initialized", GameStates::Initialized},
                                                  {"InRun", GameStates::InRun},
                                                  {"RunEnding", GameStates::RunEnding}});
    // The second template argument is the base type, so only the field that GameManager itself
    // adds is bound here.
    types.Register<GameManager, Core::GameManagerBase>("GameManager", [](TypeBuilder<GameManager>& t) {
        t.Field("LevelEndTime", &GameManager::LevelEndTime);
    });

    types.Register<AddNumericModifier, UpgradeSystem::ModifierUpgrade>(
        "AddNumericModifier", [](TypeBuilder<AddNumericModifier>& t) {
            t.Field("ModifierToAdd", &AddNumericModifier::ModifierToAdd);
            t.Field("ModifierType", &AddNumericModifier::ModifierType);
            t.Field("ModifierTags", &AddNumericModifier::ModifierTags);
        });
    types.Register<UpgradeManager, Component>("UpgradeManager", [](TypeBuilder<UpgradeManager>& t) {
        t.Field("UpgradeCategories", &UpgradeManager::UpgradeCategories);
        t.Field("ModifierHandler", &UpgradeManager::ModifierHandler);
        t.Method("SaveUpgrades", &UpgradeManager::SaveUpgrades);
    });
    // Without a builder callback the type can be named in content, but no field or method of its
    // own is bound here.
    types.Register<UpgradeLoader, Core::LevelBehaviour>("UpgradeLoader");
    types.Register<ExampleUpgradeManager, Component>(
        "ExampleUpgradeManager", [](TypeBuilder<ExampleUpgradeManager>& t) {
            t.Field("UpgradeCategories", &ExampleUpgradeManager::UpgradeCategories);
        });

    // Marked abstract and given no fields: it stands as a base type, not as one to create from
    // content.
    types.Register<Condition, Component>("Condition", [](TypeBuilder<Condition>& t) { t.Abstract(); });
    RegisterHammerTypes(types);
    RegisterEnemyTypes(types);
    RegisterFeedbackTypes(types);
    RegisterOnboardingTypes(types);
}

} // namespace Tallowmere::Game
