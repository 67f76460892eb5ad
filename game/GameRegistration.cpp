#include "game/GameRegistration.h"

#include "game/Game/Economy/AddNumericModifier.h"
#include "game/Game/Economy/ExampleUpgradeManager.h"
#include "game/Game/Economy/UpgradeLoader.h"
#include "game/Game/Economy/UpgradeManager.h"
#include "game/Game/Effects/AnimationPlayer.h"
#include "game/Game/Effects/DestroyRubbleTimed.h"
#include "game/Game/Effects/Explosion.h"
#include "game/Game/Effects/Instantiater.h"
#include "game/Game/Effects/JuiceController.h"
#include "game/Game/Effects/MaterialColorChange.h"
#include "game/Game/Effects/SpawnerLevelBehaviour.h"
#include "game/Game/Enemies/BossScript.h"
#include "game/Game/Enemies/ClearBossesCondition.h"
#include "game/Game/Enemies/ClearEnemiesCondition.h"
#include "game/Game/Enemies/Coin.h"
#include "game/Game/Enemies/CoinDrop.h"
#include "game/Game/Enemies/CoinDropper.h"
#include "game/Game/Enemies/Enemy.h"
#include "game/Game/Enemies/EnemyOnShoulder.h"
#include "game/Game/Enemies/HitsLeftDisplay.h"
#include "game/Game/Enemies/InvokeOnAttacked.h"
#include "game/Game/Enemies/LossCause.h"
#include "game/Game/Enemies/ProjectileEnemy.h"
#include "game/Game/Enemies/RagdollController.h"
#include "game/Game/Enemies/WalkTowardsPlayer.h"
#include "game/Game/Flow/Condition.h"
#include "game/Game/Flow/GameManager.h"
#include "game/Game/Flow/GameStates.h"
#include "game/Game/Flow/Level.h"
#include "game/Game/Hammer/Hammer.h"
#include "game/Game/Hammer/HammerThrower.h"
#include "game/Game/Hammer/HeatSeakingHammer.h"
#include "game/Game/Hammer/ParticleInfo.h"
#include "game/Game/Hammer/ParticleOnCollision.h"
#include "game/Game/Hammer/Player.h"
#include "game/Game/Hammer/PlayerGlobalVariables.h"
#include "game/Game/Hammer/PlayerMotion.h"
#include "game/Game/Hammer/ScaleChangeLooped.h"
#include "game/Game/Hammer/SelectObjectWithModifier.h"
#include "game/Game/Hammer/TargetIndicatorController.h"
#include "game/Game/Onboarding/HammerShotOnboarding.h"
#include "game/Game/Onboarding/ObjectTracker.h"
#include "game/Game/Onboarding/ObjectTrackerUI.h"
#include "game/Game/Onboarding/OnboardingObject.h"
#include "game/Game/Onboarding/ShootHereArrow.h"
#include "game/Game/Onboarding/ToggleOnboardingObject.h"
#include "game/Game/Onboarding/Tutorial2Manager.h"
#include "game/Game/Onboarding/TutorialManager.h"
#include "game/Game/Onboarding/TutorialUIElement.h"
#include "game/Game/Screens/CampaignComplete.h"
#include "game/Game/Screens/CanvasActivator.h"
#include "game/Game/Screens/CoinHUD.h"
#include "game/Game/Screens/GameStartScript.h"
#include "game/Game/Screens/LevelEndFeedback.h"
#include "game/Game/Screens/LevelEndUIScript.h"
#include "game/Game/Screens/LevelText.h"
#include "game/Game/Screens/OptionsMenu.h"
#include "game/Game/Screens/ProgressBar.h"
#include "game/Game/Screens/ProgressTracker.h"
#include "game/Game/Screens/UIPauser.h"
#include "game/Game/Screens/Upgrades/ParticleOnScreen.h"
#include "game/Game/Screens/Upgrades/UpgradeButtonBus.h"
#include "game/Game/Screens/Upgrades/UpgradeGuiContainer.h"
#include "game/Game/Screens/Upgrades/UpgradeGuiDisplay.h"
#include "game/Game/Screens/Upgrades/UpgradeGuiDisplayParent.h"
#include "game/Game/Screens/Upgrades/UpgradeMenu.h"
#include "game/Game/Screens/Upgrades/UpgradeUI.h"
#include "game/Game/Screens/VignetteController.h"
#include "game/GameStateControl/FreezeTimeWhileLevelFinishing.h"
#include "game/GameStateControl/LevelEndControl.h"
#include "game/GameStateControl/ReplayButtonCreator.h"
#include "game/GameStateControl/StopInputsOnLevelFinished.h"

#include "framework/Core/GameManagerBase.h"
#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelBehaviour.h"
#include "framework/UpgradeSystem/ModifierUpgrade.h"

#include "engine/content/TypeRegistry.h"

namespace Tallowmere::Game {

using Core::LevelBehaviour;
using Engine::Component;

void RegisterGameTypes(Engine::TypeRegistry& types) {
    // A type's base comes before it.
    // Flow/
    types.RegisterEnum<GameStates>("GameStates", {{"Initialized", GameStates::Initialized},
                                                  {"InRun", GameStates::InRun},
                                                  {"RunEnding", GameStates::RunEnding}});
    types.Register<GameManager, Core::GameManagerBase>();
    types.Register<Condition, Component>();
    types.Register<Level, Core::LevelBase>();

    // Economy/
    types.Register<AddNumericModifier, UpgradeSystem::ModifierUpgrade>();
    types.Register<UpgradeManager, Component>();
    types.Register<UpgradeLoader, LevelBehaviour>();
    types.Register<ExampleUpgradeManager, Component>();

    // Hammer/
    types.Register<ParticleInfo>();
    types.Register<ParticleOnCollision, Component>();
    types.Register<Hammer, Component>();
    types.Register<HeatSeakingHammer, Component>();
    types.Register<SelectObjectWithModifier, LevelBehaviour>();
    types.Register<HammerThrower, LevelBehaviour>();
    types.Register<Player, LevelBehaviour>();
    types.Register<PlayerMotion, LevelBehaviour>();
    types.Register<PlayerGlobalVariables, Component>();
    types.Register<ScaleChangeLooped, Component>();
    types.Register<TargetIndicatorController, LevelBehaviour>();

    // Enemies/
    types.Register<RagdollController, Component>();
    types.Register<WalkTowardsPlayer, LevelBehaviour>();
    types.Register<CoinDropper, Component>();
    types.Register<Coin, Component>();
    types.Register<CoinDrop, Component>();
    types.Register<Enemy, LevelBehaviour>();
    types.Register<ProjectileEnemy, Enemy>();
    types.Register<BossScript, LevelBehaviour>();
    types.Register<EnemyOnShoulder, LevelBehaviour>();
    types.Register<InvokeOnAttacked, Component>();
    types.Register<HitsLeftDisplay, Component>();
    types.Register<LossCause, Component>();
    types.Register<ClearEnemiesCondition, Condition>();
    types.Register<ClearBossesCondition, Condition>();

    // Effects/
    types.Register<Explosion, Component>();
    types.Register<DestroyRubbleTimed, Component>();
    types.Register<Instantiater, Component>();
    types.Register<SpawnerLevelBehaviour, LevelBehaviour>();
    types.Register<AnimationPlayer, Component>();
    types.Register<MaterialColorChange, Component>();
    types.Register<JuiceController, Component>();

    // Screens/
    types.Register<CanvasActivator, Component>();
    types.Register<GameStartScript, LevelBehaviour>();
    types.Register<CoinHUD, LevelBehaviour>();
    types.Register<LevelText, LevelBehaviour>();
    types.Register<ProgressTracker, Component>();
    types.Register<ProgressBar, LevelBehaviour>();
    types.Register<LevelEndUIScript, LevelBehaviour>();
    types.Register<LevelEndFeedback, LevelBehaviour>();
    types.Register<CampaignComplete, LevelBehaviour>();
    types.Register<VignetteController, LevelBehaviour>();
    types.Register<UIPauser, Component>();
    types.Register<OptionsMenu, Component>();
    types.Register<ParticleOnScreen, Component>();
    types.Register<UpgradeButtonBus, Component>();
    types.Register<UpgradeUI, LevelBehaviour>();
    types.Register<UpgradeGuiContainer, Component>();
    types.Register<UpgradeGuiDisplay, Component>();
    types.Register<UpgradeGuiDisplayParent, Component>();
    types.Register<UpgradeMenu, Component>();

    // Onboarding/
    types.Register<OnboardingObject, LevelBehaviour>();
    types.Register<ObjectTracker, OnboardingObject>();
    types.Register<ObjectTrackerUI, OnboardingObject>();
    types.Register<ToggleOnboardingObject, OnboardingObject>();
    types.Register<Tutorial2Manager, OnboardingObject>();
    types.Register<ShootHereArrow, OnboardingObject>();
    types.Register<HammerShotOnboarding, LevelBehaviour>();
    types.Register<TutorialManager, Component>();
    types.Register<TutorialUIElement, LevelBehaviour>();

    // GameStateControl/
    types.Register<GameStateControl::LevelEndControl, LevelBehaviour>();
    types.Register<GameStateControl::FreezeTimeWhileLevelFinishing, GameStateControl::LevelEndControl>();
    types.Register<GameStateControl::ReplayButtonCreator, GameStateControl::LevelEndControl>();
    types.Register<GameStateControl::StopInputsOnLevelFinished, GameStateControl::LevelEndControl>();
}

} // namespace Tallowmere::Game
