#include "framework/FrameworkRegistration.h"

#include "framework/CameraSystem/CamController.h"
#include "framework/CameraSystem/CameraShake.h"
#include "framework/CameraSystem/DebugTransition.h"
#include "framework/CameraSystem/MotionController.h"
#include "framework/CameraSystem/MotionMethod.h"
#include "framework/CameraSystem/MotionRestriction.h"
#include "framework/CameraSystem/MotionTransition.h"
#include "framework/CameraSystem/Providers/CamLimitDistanceFromTarget.h"
#include "framework/CameraSystem/Providers/CamLimitPosition.h"
#include "framework/CameraSystem/Providers/CamLimitRotationEuler.h"
#include "framework/CameraSystem/Providers/CamTransitionPositionWithCurve.h"
#include "framework/CameraSystem/Providers/CamTransitionRotationWithCurve.h"
#include "framework/CameraSystem/Providers/MotPosFolOrbitAroundTarget.h"
#include "framework/CameraSystem/Providers/MotPosFolRigidly.h"
#include "framework/CameraSystem/Providers/MotPosFolSmoothly.h"
#include "framework/CameraSystem/Providers/MotPosFolWithCurve.h"
#include "framework/CameraSystem/Providers/MotPosFolWithSpeedLimit.h"
#include "framework/CameraSystem/Providers/MotPosGetBetweenTwo.h"
#include "framework/CameraSystem/Providers/MotPosGetCenterOfGravity.h"
#include "framework/CameraSystem/Providers/MotPosGetCenterOfTargets.h"
#include "framework/CameraSystem/Providers/MotPosGetPlayer.h"
#include "framework/CameraSystem/Providers/MotPosGetTarget.h"
#include "framework/CameraSystem/Providers/MotPosOff.h"
#include "framework/CameraSystem/Providers/MotPosOffRelativeToTarget.h"
#include "framework/CameraSystem/Providers/MotPosOffStartOffsetFromTarget.h"
#include "framework/CameraSystem/Providers/MotPosOffStartOffsetRelativeToTarget.h"
#include "framework/CameraSystem/Providers/MotRotFolRotateContinuously.h"
#include "framework/CameraSystem/Providers/MotRotFolSmoothly.h"
#include "framework/CameraSystem/Providers/MotRotGetLookAtTarget.h"
#include "framework/CameraSystem/Providers/MotRotGetPlayer.h"
#include "framework/CameraSystem/Providers/MotRotGetStatic.h"
#include "framework/CameraSystem/Providers/MotRotGetTarget.h"
#include "framework/CameraSystem/Providers/MotRotOff.h"
#include "framework/CameraSystem/Providers/MotRotOffRelativeToTarget.h"
#include "framework/CameraSystem/Providers/MotRotOffStartOffsetRelativeToTarget.h"
#include "framework/CameraSystem/UpdateMethod.h"
#include "framework/Core/ApplicationManager.h"
#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/CurrencyResource/Listener.h"
#include "framework/Core/CurrencyResource/NPC.h"
#include "framework/Core/CurrencyResource/Resource.h"
#include "framework/Core/CurrencyResource/ResourceDatabase.h"
#include "framework/Core/CurrencyResource/ResourceFloat.h"
#include "framework/Core/CurrencyResource/ResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"
#include "framework/Core/CurrencyResource/ResourceManager.h"
#include "framework/Core/CurrencyResource/ResourceType.h"
#include "framework/Core/CurrencyResource/ValueRange.h"
#include "framework/Core/DebugManager.h"
#include "framework/Core/Effects/FlashEffect.h"
#include "framework/Core/Effects/InfoType.h"
#include "framework/Core/Effects/Popup.h"
#include "framework/Core/Effects/PopupContainer.h"
#include "framework/Core/Effects/PopupDep.h"
#include "framework/Core/Effects/PopupEffect.h"
#include "framework/Core/Effects/PopupType.h"
#include "framework/Core/FadeHandler.h"
#include "framework/Core/GameManagerBase.h"
#include "framework/Core/InputManager.h"
#include "framework/Core/Juice/FxParentType.h"
#include "framework/Core/Juice/Juice.h"
#include "framework/Core/Juice/JuiceCurves.h"
#include "framework/Core/Juice/JuiceManager.h"
#include "framework/Core/Juice/MorphAction.h"
#include "framework/Core/Juice/MorphSettings.h"
#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelBehaviour.h"
#include "framework/Core/LevelGroup.h"
#include "framework/Core/LevelManager.h"
#include "framework/Core/ObjectPooling/PoolableObject.h"
#include "framework/Core/PhysicsManager.h"
#include "framework/Core/Shapes/Circle.h"
#include "framework/Core/Shapes/Cone.h"
#include "framework/Core/Shapes/Polygon.h"
#include "framework/Core/Shapes/RadialCone.h"
#include "framework/Core/Shapes/Rectangle.h"
#include "framework/Core/Shapes/Shape.h"
#include "framework/Core/TransformSetter/TransformSetter.h"
#include "framework/Core/TransformSetter/TransformSetterListener.h"
#include "framework/Core/Utilities/CollisionEventBroadcaster.h"
#include "framework/Core/Utilities/CustomGravity.h"
#include "framework/Core/Utilities/DestroyChildObjects.h"
#include "framework/Core/Utilities/DisableRendererAtStart.h"
#include "framework/Core/Utilities/DrainingFloat.h"
#include "framework/Core/Utilities/MinMaxRange.h"
#include "framework/Core/Utilities/RotateContinuously.h"
#include "framework/Core/Utilities/RotationEffect.h"
#include "framework/Core/Utilities/SetStartingSpeed.h"
#include "framework/Core/Utilities/SinusMovement.h"
#include "framework/Core/Utilities/SleepRigidbodyOnStart.h"
#include "framework/Core/Utilities/SpriteRandomization.h"
#include "framework/Core/Utilities/VisibilityEventBroadcaster.h"
#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Casting/PlayerCaster.h"
#include "framework/Entity/Controllers/DamageNumbersPopupEffect.h"
#include "framework/Entity/Controllers/Default8WayAnimationController.h"
#include "framework/Entity/Controllers/DefaultController.h"
#include "framework/Entity/Controllers/EnemyController.h"
#include "framework/Entity/Controllers/EntityController.h"
#include "framework/Entity/Controllers/EntityHealthDisplay.h"
#include "framework/Entity/Controllers/EntityHealthRegenerator.h"
#include "framework/Entity/Controllers/LootDropper.h"
#include "framework/Entity/Controllers/PlayerAnimation.h"
#include "framework/Entity/Controllers/PlayerControllerOstrand.h"
#include "framework/Entity/Controllers/PlayerGlobalVariables.h"
#include "framework/Entity/Controllers/PlayerInputsOstrand.h"
#include "framework/Entity/Controllers/PositionCheckForWalk.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityAffector.h"
#include "framework/Entity/EntityData.h"
#include "framework/Entity/EntityHistoryCollector.h"
#include "framework/Entity/EntityHittableHistoryCollector.h"
#include "framework/Entity/EntityManager.h"
#include "framework/Entity/FactionEnum.h"
#include "framework/Entity/FlagsCodec.h"
#include "framework/Entity/Hits/DefaultHittable.h"
#include "framework/Entity/Hits/EntityHittable.h"
#include "framework/Entity/Hits/HitCCTypes.h"
#include "framework/Entity/Hits/HitProperties.h"
#include "framework/Entity/Hits/Hitter.h"
#include "framework/Entity/Movement/EntityMovement.h"
#include "framework/Entity/Movement/Knockback.h"
#include "framework/Entity/Movement/KnockbackStatusEffect.h"
#include "framework/Entity/StatusEffects/DurationStatusEffect.h"
#include "framework/Entity/StatusEffects/EntityStatusHandler.h"
#include "framework/Entity/StatusEffects/ModifierStatusEffect.h"
#include "framework/Entity/StatusEffects/PassiveModifierStatusEffect.h"
#include "framework/Entity/StatusEffects/StatusEffect.h"
#include "framework/LevelGenerator/ContainerEditorData.h"
#include "framework/LevelGenerator/LevelContainer.h"
#include "framework/LevelGenerator/LevelGenerator.h"
#include "framework/LevelGenerator/LevelGeneratorEntry.h"
#include "framework/LevelGenerator/LevelInterval.h"
#include "framework/LevelGenerator/LevelModule.h"
#include "framework/LevelGenerator/LevelPattern.h"
#include "framework/LevelGenerator/LevelTemplate.h"
#include "framework/LevelGenerator/RandomizableSegment.h"
#include "framework/LevelGenerator/SegmentEditorData.h"
#include "framework/LevelGenerator/SerializableDictionary.h"
#include "framework/LevelGenerator/WeightedLevelModule.h"
#include "framework/ModifierSystem/JuiceOnModifier.h"
#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/ModifierSystem/Modifier.h"
#include "framework/ModifierSystem/ModifierHandler.h"
#include "framework/NodeGraph/LevelUpSystem/ExperienceLabel.h"
#include "framework/NodeGraph/LevelUpSystem/LevelHandler.h"
#include "framework/NodeGraph/Link.h"
#include "framework/NodeGraph/Map/NodeMapProgress.h"
#include "framework/NodeGraph/Map/NodeMapView.h"
#include "framework/NodeGraph/Node.h"
#include "framework/NodeGraph/UnlockableNode.h"
#include "framework/Player/PlayerAnimations.h"
#include "framework/Player/PlayerCollisions.h"
#include "framework/Player/PlayerController.h"
#include "framework/Player/PlayerMovement.h"
#include "framework/Player/PlayerStates.h"
#include "framework/Player/States.h"
#include "framework/SkillSystem/Conditions/ButtonDownCastCondition.h"
#include "framework/SkillSystem/Conditions/CastCondition.h"
#include "framework/SkillSystem/Conditions/CooldownCastCondition.h"
#include "framework/SkillSystem/Conditions/SkillEffectCompleteTriggerCondition.h"
#include "framework/SkillSystem/Conditions/SkillStartedTriggerCondition.h"
#include "framework/SkillSystem/Conditions/TriggerCondition.h"
#include "framework/SkillSystem/Effects/AoEEffect.h"
#include "framework/SkillSystem/Effects/AuraCloseSkillEffect.h"
#include "framework/SkillSystem/Effects/AuraOpenSkillEffect.h"
#include "framework/SkillSystem/Effects/ConeDamageSkillEffect.h"
#include "framework/SkillSystem/Effects/ConeSlowSkillEffect.h"
#include "framework/SkillSystem/Effects/DashSkillEffect.h"
#include "framework/SkillSystem/Effects/GenerateParticleOnHit.h"
#include "framework/SkillSystem/Effects/MinigunDamageEffect.h"
#include "framework/SkillSystem/Effects/ProjectileThrowSkillEffect.h"
#include "framework/SkillSystem/Effects/ProjectileThrowWithOffset.h"
#include "framework/SkillSystem/Effects/SelfBuffSkillEffect.h"
#include "framework/SkillSystem/Effects/SelfStatusRemoveSkillEffect.h"
#include "framework/SkillSystem/Effects/SelfStatusSkillEffect.h"
#include "framework/SkillSystem/Effects/SingleTargetKnockbackEffect.h"
#include "framework/SkillSystem/Effects/WaitSkillEffect.h"
#include "framework/SkillSystem/SkillEffect.h"
#include "framework/SkillSystem/SkillSets/SkillSet.h"
#include "framework/SkillSystem/Skills/AoEAttack.h"
#include "framework/SkillSystem/Skills/DashSkill.h"
#include "framework/SkillSystem/Skills/DefaultSkill.h"
#include "framework/SkillSystem/Skills/MiniGunSkill.h"
#include "framework/SkillSystem/Skills/PassiveSkill.h"
#include "framework/SkillSystem/Skills/ProjectileAutoAttack.h"
#include "framework/SkillSystem/Skills/Skill.h"
#include "framework/SkillSystem/Targeting/DirectionService.h"
#include "framework/SkillSystem/TargetingType.h"
#include "framework/TimelineControl/CountdownCondition.h"
#include "framework/TimelineControl/InstantTimedAction.h"
#include "framework/TimelineControl/NextCameraTarget.h"
#include "framework/TimelineControl/ProgressiveTimedAction.h"
#include "framework/TimelineControl/RotateAround.h"
#include "framework/TimelineControl/TargetPassesLine.h"
#include "framework/TimelineControl/TimedAction.h"
#include "framework/TimelineControl/TimedActionGroup.h"
#include "framework/TimelineControl/TimelineCondition.h"
#include "framework/TimelineControl/TimelineController.h"
#include "framework/TimelineControl/TimelineDriver.h"
#include "framework/UI/ButtonWithEvents.h"
#include "framework/UI/ElementTypes.h"
#include "framework/UI/Elements/CoinCounter.h"
#include "framework/UI/Elements/FadeImage.h"
#include "framework/UI/Elements/Feedback.h"
#include "framework/UI/Elements/LevelEndPanel.h"
#include "framework/UI/Elements/LosePanel.h"
#include "framework/UI/Elements/MainMenu.h"
#include "framework/UI/Elements/ProgressBar.h"
#include "framework/UI/Elements/RestartButton.h"
#include "framework/UI/Elements/StagedProgressBar.h"
#include "framework/UI/Elements/Tutorial.h"
#include "framework/UI/Elements/WinPanel.h"
#include "framework/UI/HyperCasualUI.h"
#include "framework/UI/ImageChanger.h"
#include "framework/UI/UIElement.h"
#include "framework/UpgradeSystem/DefaultUpgrade.h"
#include "framework/UpgradeSystem/Examples/CurrencyRequired.h"
#include "framework/UpgradeSystem/Examples/ExampleModifier.h"
#include "framework/UpgradeSystem/Examples/UpgradeExample.h"
#include "framework/UpgradeSystem/ModifierUpgrade.h"
#include "framework/UpgradeSystem/Requirements/CoinRequirement.h"
#include "framework/UpgradeSystem/Requirements/LevelRequired.h"
#include "framework/UpgradeSystem/Requirements/NotInLevelTwoRequirement.h"
#include "framework/UpgradeSystem/Requirements/SkillPointsRequired.h"
#include "framework/UpgradeSystem/Requirements/TimePastRequired.h"
#include "framework/UpgradeSystem/Upgrade.h"
#include "framework/UpgradeSystem/UpgradeHolder.h"
#include "framework/UpgradeSystem/UpgradeRequirement.h"
#include "framework/UpgradeSystem/UpgradeStage.h"

#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/Haptics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRegistration.h"

#include <cstdint>

namespace Tallowmere {

using Engine::Component;
using Engine::DataAsset;

// Each type's fields and methods are described by its own Reflect, beside the class. A base comes before
// the types derived from it.
void RegisterFrameworkTypes(Engine::TypeRegistry& types) {
    // The level bus, the single-instance managers of the main scene and the level list.
    types.Register<Core::LevelBehaviour, Component>();
    types.Register<Core::LevelBase, Component>();
    types.Register<Core::LevelGroup>();
    types.Register<Core::LevelManager, Component>();
    types.Register<Core::GameManagerBase, Core::LevelBehaviour>();
    types.Register<Core::FadeHandler, Component>();
    types.Register<Core::DebugManager, Component>();
    types.Register<Core::ApplicationManager, Component>();
    types.Register<Core::PhysicsManager, Component>();
    types.Register<Core::InputManager, Component>();
    types.Register<Core::TransformSetter, Core::LevelBehaviour>();
    types.Register<Core::TransformSetterListener, Component>();

    // Core's small components.
    types.Register<Core::DestroyChildObjects, Component>();
    types.Register<Core::RotateContinuously, Component>();
    types.Register<Core::RotationEffect, Component>();
    types.Register<Core::SinusMovement, Component>();
    types.Register<Core::CustomGravity, Component>();
    types.Register<Core::SetStartingSpeed, Component>();
    types.Register<Core::SleepRigidbodyOnStart, Component>();
    types.Register<Core::DisableRendererAtStart, Component>();
    types.Register<Core::SpriteRandomization, Component>();

    // Resource kinds, holders and the experience keeper. A holder's resources are owned values named by
    // "$type".
    types.Register<Core::ResourceType>();
    types.Register<Core::ValueRange<int32_t>>("ValueRangeInt");
    types.Register<Core::ValueRange<float>>("ValueRangeFloat");
    types.Register<Core::ResourceDatabase, DataAsset>();
    types.Register<Core::Resource>();
    types.Register<Core::ResourceInt, Core::Resource>();
    types.Register<Core::ResourceFloat, Core::Resource>();
    types.Register<Core::ResourceHolder, Component>();
    types.Register<Core::GameResourceHolder, Core::ResourceHolder>();
    types.Register<Core::ResourceManager, Component>();
    types.Register<Core::Listener, Component>();
    types.Register<Core::NPC, Component>();

    // Modifiers and the numbers they change.
    types.Register<ModifierSystem::Modifier>();
    types.Register<ModifierSystem::ModifiableNumber>();
    types.Register<ModifierSystem::ModifierHandler, Component>();

    // Upgrades, their stages and the requirements a stage may have.
    types.Register<UpgradeSystem::UpgradeRequirement, DataAsset>();
    types.Register<UpgradeSystem::CoinRequirement, UpgradeSystem::UpgradeRequirement>();
    types.Register<UpgradeSystem::LevelRequired, UpgradeSystem::UpgradeRequirement>();
    types.Register<UpgradeSystem::NotInLevelTwoRequirement, UpgradeSystem::UpgradeRequirement>();
    types.Register<UpgradeSystem::SkillPointsRequired, UpgradeSystem::UpgradeRequirement>();
    types.Register<UpgradeSystem::TimePastRequired, UpgradeSystem::UpgradeRequirement>();
    types.Register<UpgradeSystem::CurrencyRequired, UpgradeSystem::UpgradeRequirement>();
    types.Register<UpgradeSystem::ModifierUpgrade, DataAsset>();
    types.Register<UpgradeSystem::ExampleModifier, UpgradeSystem::ModifierUpgrade>();
    types.Register<UpgradeSystem::UpgradeStage>();
    types.Register<UpgradeSystem::Upgrade, Component>();
    types.Register<UpgradeSystem::DefaultUpgrade, UpgradeSystem::Upgrade>();
    types.Register<UpgradeSystem::UpgradeExample, UpgradeSystem::Upgrade>();
    types.Register<UpgradeSystem::UpgradeHolder, Component>();

    // The motion controller with its parts, the camera controller and the shake.
    types.RegisterEnum<CameraSystem::UpdateMethod>(
        "UpdateMethod", {{"PerFrame", CameraSystem::UpdateMethod::PerFrame},
                         {"PhysicsStep", CameraSystem::UpdateMethod::PhysicsStep},
                         {"LatePerFrame", CameraSystem::UpdateMethod::LatePerFrame}});
    types.Register<CameraSystem::MotionMethod, Component>();
    types.Register<CameraSystem::MotionRestriction, Component>();
    types.Register<CameraSystem::MotionTransition, Component>();
    types.Register<CameraSystem::MotionController, Component>();
    types.Register<CameraSystem::CamController, Component>();
    types.Register<CameraSystem::CameraShake, Component>();
    types.Register<CameraSystem::DebugTransition, Component>();
    // Position providers.
    types.Register<CameraSystem::MotPosGetTarget, Component>();
    types.Register<CameraSystem::MotPosGetBetweenTwo, Component>();
    types.Register<CameraSystem::MotPosGetCenterOfTargets, Component>();
    types.Register<CameraSystem::MotPosGetCenterOfGravity::Target>("MotPosGetCenterOfGravityTarget");
    types.Register<CameraSystem::MotPosGetCenterOfGravity, Component>();
    types.Register<CameraSystem::MotPosGetPlayer, Component>();
    // Position offsets.
    types.Register<CameraSystem::MotPosOff, Component>();
    types.Register<CameraSystem::MotPosOffRelativeToTarget, Component>();
    types.Register<CameraSystem::MotPosOffStartOffsetFromTarget, Component>();
    types.Register<CameraSystem::MotPosOffStartOffsetRelativeToTarget, Component>();
    // Position followers.
    types.Register<CameraSystem::MotPosFolRigidly, Component>();
    types.Register<CameraSystem::MotPosFolSmoothly, Component>();
    types.Register<CameraSystem::MotPosFolWithSpeedLimit, Component>();
    types.Register<CameraSystem::MotPosFolWithCurve, Component>();
    types.Register<CameraSystem::MotPosFolOrbitAroundTarget, Component>();
    // Rotation providers, offsets and followers.
    types.Register<CameraSystem::MotRotGetTarget, Component>();
    types.Register<CameraSystem::MotRotGetStatic, Component>();
    types.Register<CameraSystem::MotRotGetLookAtTarget, Component>();
    types.Register<CameraSystem::MotRotGetPlayer, Component>();
    types.Register<CameraSystem::MotRotOff, Component>();
    types.Register<CameraSystem::MotRotOffRelativeToTarget, Component>();
    types.Register<CameraSystem::MotRotOffStartOffsetRelativeToTarget, Component>();
    types.Register<CameraSystem::MotRotFolSmoothly, Component>();
    types.Register<CameraSystem::MotRotFolRotateContinuously, Component>();
    // Restrictions and transitions.
    types.Register<CameraSystem::CamLimitPosition, Component>();
    types.Register<CameraSystem::CamLimitRotationEuler, Component>();
    types.Register<CameraSystem::CamLimitDistanceFromTarget, Component>();
    types.Register<CameraSystem::CamTransitionPositionWithCurve, Component>();
    types.Register<CameraSystem::CamTransitionRotationWithCurve, Component>();

    // Juices and morph actions (records embedded in components), their curves and the manager.
    types.RegisterEnum<Core::FxParentType>(
        "FxParentType", {{"This", Core::FxParentType::This}, {"WorldSpace", Core::FxParentType::WorldSpace}});
    // The platform's haptic kinds, named by the juices that play them.
    types.RegisterEnum<Engine::HapticKind>("HapticKind", {{"Selection", Engine::HapticKind::Selection},
                                                          {"Success", Engine::HapticKind::Success},
                                                          {"Warning", Engine::HapticKind::Warning},
                                                          {"Failure", Engine::HapticKind::Failure},
                                                          {"LightImpact", Engine::HapticKind::LightImpact},
                                                          {"MediumImpact", Engine::HapticKind::MediumImpact},
                                                          {"HeavyImpact", Engine::HapticKind::HeavyImpact},
                                                          {"RigidImpact", Engine::HapticKind::RigidImpact},
                                                          {"SoftImpact", Engine::HapticKind::SoftImpact},
                                                          {"None", Engine::HapticKind::None}});
    types.Register<Core::JuiceCurves, DataAsset>();
    types.Register<Core::Juice>();
    types.Register<Core::JuiceManager, Component>();
    types.Register<Core::MorphSettings<Engine::GameObject>>("MorphSettingsGameObject");
    types.Register<Core::MorphSettings<Component>>("MorphSettingsComponent");
    types.Register<Core::MorphSettings<Engine::ParticleSystem>>("MorphSettingsParticleSystem");
    types.Register<Core::MorphSettings<Engine::AudioSource>>("MorphSettingsAudioSource");
    types.Register<Core::MorphAction>();
    types.Register<ModifierSystem::JuiceOnModifier, Core::LevelBehaviour>();

    // The toolkit: pools, broadcasters, timers and value helpers, shapes, popups and flashes.
    types.Register<Core::PoolableObject, Component>();
    types.Register<Core::CollisionEventBroadcaster, Component>();
    types.Register<Core::VisibilityEventBroadcaster, Component>();
    types.Register<Core::DrainingFloat>();
    types.Register<Core::MinMaxRange>();
    types.Register<Core::Shape, DataAsset>();
    types.Register<Core::Circle, Core::Shape>();
    types.Register<Core::Rectangle, Core::Shape>();
    types.Register<Core::Cone, Core::Shape>();
    types.Register<Core::Polygon, Core::Shape>();
    types.Register<Core::RadialCone, Component>();
    types.RegisterEnum<Core::PopupType>("PopupType",
                                        {{"Damage", Core::PopupType::Damage},
                                         {"DamageCrit", Core::PopupType::DamageCrit},
                                         {"Heal", Core::PopupType::Heal},
                                         {"HealCrit", Core::PopupType::HealCrit},
                                         {"StatusEffect", Core::PopupType::StatusEffect},
                                         {"ActionInfo", Core::PopupType::ActionInfo},
                                         {"ActionFailedInfo", Core::PopupType::ActionFailedInfo}});
    types.RegisterEnum<Core::InfoType>("InfoType",
                                       {{"SwapSkillOnCd", Core::InfoType::SwapSkillOnCd},
                                        {"SuccessfulSwapSkill", Core::InfoType::SuccessfulSwapSkill}});
    types.Register<Core::PopupDep>();
    types.Register<Core::Popup, Component>();
    types.Register<Core::PopupContainer, Component>();
    types.Register<Core::PopupEffect, Component>();
    types.Register<Core::FlashEffect, Component>();
    // The screen framework: element types and variants, the elements (owned values inside HyperCasualUI;
    // the progress bar and the tutorial carry a prefix, as the hammer game has its own of each name), the
    // owner and its two general components. ButtonWithEvents derives from the UI canvas's button, so the
    // UI types come first, with the renderer's that their fields use (registering again does nothing).
    Engine::RegisterRenderTypes(types);
    Engine::RegisterUITypes(types);
    types.RegisterEnum(UI::EnumInfoFor<UI::UIElementType>("UIElementType"));
    types.RegisterEnum(UI::EnumInfoFor<UI::MainMenuType>("MainMenuType"));
    types.RegisterEnum(UI::EnumInfoFor<UI::WinPanelType>("WinPanelType"));
    types.RegisterEnum(UI::EnumInfoFor<UI::LosePanelType>("LosePanelType"));
    types.RegisterEnum(UI::EnumInfoFor<UI::LevelEndPanelType>("LevelEndPanelType"));
    types.RegisterEnum(UI::EnumInfoFor<UI::ProgressBarType>("ProgressBarType"));
    types.RegisterEnum(UI::EnumInfoFor<UI::CoinCounterType>("CoinCounterType"));
    types.RegisterEnum(UI::EnumInfoFor<UI::TutorialType>("TutorialType"));
    types.RegisterEnum(UI::EnumInfoFor<UI::RestartButtonType>("RestartButtonType"));
    types.RegisterEnum(UI::EnumInfoFor<UI::FeedbackType>("FeedbackType"));
    types.Register<UI::ButtonWithEvents, Engine::Button>();
    types.Register<UI::ImageChanger, Component>();
    types.Register<UI::UIElement>();
    types.Register<UI::MainMenu, UI::UIElement>();
    types.Register<UI::WinPanel, UI::UIElement>();
    types.Register<UI::LosePanel, UI::UIElement>();
    types.Register<UI::LevelEndPanel, UI::UIElement>();
    types.Register<UI::RestartButton, UI::UIElement>();
    types.Register<UI::ProgressBar, UI::UIElement>("UIProgressBar");
    types.Register<UI::StagedProgressBar, UI::ProgressBar>();
    types.Register<UI::CoinCounter, UI::UIElement>();
    types.Register<UI::Feedback, UI::UIElement>();
    types.Register<UI::Tutorial, UI::UIElement>("UITutorial");
    types.Register<UI::FadeImage, UI::UIElement>();
    types.Register<UI::HyperCasualUI, Component>();

    // The entity framework: factions and entities, the registry, hits and hitters, status effects,
    // movement and knockback. Factions and what a hit does are flags (FlagsCodec.h).
    {
        using namespace EntityNamespace;
        types.RegisterEnum<FactionEnum>("FactionEnum", {{"None", FactionEnum::None},
                                                        {"Ally", FactionEnum::Ally},
                                                        {"Neutral", FactionEnum::Neutral},
                                                        {"Enemy", FactionEnum::Enemy},
                                                        {"All", FactionEnum::All}});
        types.RegisterEnum<HitCCTypes>("HitCCTypes", {{"None", HitCCTypes::None},
                                                      {"Damage", HitCCTypes::Damage},
                                                      {"Heal", HitCCTypes::Heal},
                                                      {"Stun", HitCCTypes::Stun},
                                                      {"Knockback", HitCCTypes::Knockback},
                                                      {"StatusEffect", HitCCTypes::StatusEffect},
                                                      {"All", HitCCTypes::All}});
        types.Register<EntityData>();
        types.Register<Entity, Component>();
        types.Register<EntityAffector, Component>();
        types.Register<EntityHistoryCollector, Component>();
        types.Register<EntityHittableHistoryCollector, Component>();
        types.Register<EntityManager, Component>();
        types.Register<EntityCaster, Component>();
        types.Register<PlayerCaster, EntityCaster>();
        types.Register<EntityController, Component>();
        types.Register<StatusEffect>();
        types.Register<DurationStatusEffect, StatusEffect>();
        types.Register<ModifierStatusEffect, DurationStatusEffect>();
        types.Register<PassiveModifierStatusEffect, StatusEffect>();
        types.Register<KnockbackStatusEffect, DurationStatusEffect>();
        types.Register<EntityStatusHandler, Component>();
        types.Register<HitProperties>();
        types.Register<EntityHittable, Component>();
        types.Register<DefaultHittable, EntityHittable>();
        types.Register<UntargetableHittable, EntityHittable>();
        types.Register<Hitter, Component>();
        types.Register<EntityMovement, Component>();
        types.Register<Knockback, Component>();
    }

    // Skills and what they are made of: cast conditions, trigger conditions, the effect base (the effects
    // themselves follow it) and the skill kinds.
    {
        using namespace EntityNamespace;
        types.RegisterEnum<TargetingType>("TargetingType",
                                          {{"None", TargetingType::None},
                                           {"ClosestEnemy", TargetingType::ClosestEnemy},
                                           {"ClosestEnemyInRange", TargetingType::ClosestEnemyInRange},
                                           {"InShape", TargetingType::InShape},
                                           {"Self", TargetingType::Self},
                                           {"ClosestEliteEnemy", TargetingType::ClosestEliteEnemy},
                                           {"EliteEnemyInShape", TargetingType::EliteEnemyInShape},
                                           {"MainTarget", TargetingType::MainTarget}});
        types.Register<CastCondition, DataAsset>();
        types.Register<CooldownCastCondition, CastCondition>();
        types.Register<ButtonDownCastCondition, Component>();
        types.Register<TriggerCondition, DataAsset>();
        types.Register<SkillStartedTriggerCondition, TriggerCondition>();
        types.Register<SkillEffectCompleteTriggerCondition, TriggerCondition>();
        types.Register<SkillEffect, DataAsset>();
        types.Register<Skill::SkillEffectContainer>("SkillEffectContainer");
        types.Register<Skill, DataAsset>();
        types.Register<DefaultSkill, Skill>();
        types.Register<AoEAttack, Skill>();
        types.Register<DashSkill, Skill>();
        types.Register<ProjectileAutoAttack, Skill>();
        types.Register<PassiveSkill, Skill>();
        types.Register<MiniGunSkill, Skill>();
        types.Register<SkillSet>();
        using DirectionType = DirectionService::DirectionType;
        types.RegisterEnum<DirectionType>("DirectionType",
                                          {{"None", DirectionType::None},
                                           {"TargetToOrigin", DirectionType::TargetToOrigin},
                                           {"OriginToTarget", DirectionType::OriginToTarget},
                                           {"TargetToTargetPos", DirectionType::TargetToTargetPos},
                                           {"TargetPosToTarget", DirectionType::TargetPosToTarget},
                                           {"TowardsTheWalkingDir", DirectionType::TowardsTheWalkingDir},
                                           {"AwayFromWalkingDir", DirectionType::AwayFromWalkingDir}});
    }

    // What entities do with skills: the controllers, the companions that react to health, and the skill
    // effects (after the skills and skill sets they hold and the directions they read).
    {
        using namespace EntityNamespace;
        // Controllers and the companions that react to health.
        types.RegisterEnum<EnemyMovementBehaviour>(
            "EnemyMovementBehaviour", {{"Chase", EnemyMovementBehaviour::Chase},
                                       {"ChaseUntilCloseEnough", EnemyMovementBehaviour::ChaseUntilCloseEnough},
                                       {"StayStill", EnemyMovementBehaviour::StayStill},
                                       {"RunAwayUntilDistance", EnemyMovementBehaviour::RunAwayUntilDistance},
                                       {"Seek", EnemyMovementBehaviour::Seek}});
        types.Register<DefaultController, EntityController>();
        types.Register<EnemyController, EntityController>();
        types.Register<PlayerControllerOstrand, EntityController>();
        types.Register<PlayerInputsOstrand, Component>();
        types.Register<PlayerAnimation, Component>();
        types.Register<Default8WayAnimationController, Component>();
        // The hammer game has a PlayerGlobalVariables of its own: content names this one by its namespace.
        types.Register<PlayerGlobalVariables, Component>("EntityPlayerGlobalVariables");
        types.Register<PositionCheckForWalk, Component>();
        types.Register<EntityHealthRegenerator, Component>();
        types.Register<LootDropper, Component>();
        types.Register<EntityHealthDisplay, Component>();
        types.Register<DamageNumbersPopupEffect, Component>();

        // The skill effects: the concrete actions of skills.
        types.Register<AoEEffect, SkillEffect>();
        types.Register<ConeDamageSkillEffect, SkillEffect>();
        types.Register<ConeSlowSkillEffect, ConeDamageSkillEffect>();
        types.Register<WaitSkillEffect, SkillEffect>();
        types.Register<DashSkillEffect, SkillEffect>();
        types.Register<MinigunDamageEffect, SkillEffect>();
        types.Register<SelfBuffSkillEffect, SkillEffect>();
        types.Register<SelfStatusSkillEffect, SkillEffect>();
        types.Register<SelfStatusRemoveSkillEffect, SkillEffect>();
        types.Register<AuraOpenSkillEffect, SkillEffect>();
        types.Register<AuraCloseSkillEffect, SkillEffect>();
        types.RegisterEnum<ProjectileThrowSkillEffect::MultipleAttackPattern>(
            "MultipleAttackPattern", {{"Radial", ProjectileThrowSkillEffect::MultipleAttackPattern::Radial},
                                      {"Cone", ProjectileThrowSkillEffect::MultipleAttackPattern::Cone},
                                      {"Parallel", ProjectileThrowSkillEffect::MultipleAttackPattern::Parallel},
                                      {"Sequential", ProjectileThrowSkillEffect::MultipleAttackPattern::Sequential}});
        types.Register<ProjectileThrowSkillEffect, SkillEffect>();
        types.Register<ProjectileThrowWithOffset, ProjectileThrowSkillEffect>();
        types.Register<SingleTargetKnockbackEffect, SkillEffect>();
        types.Register<GenerateParticleOnHit, Component>();
    }

    // The level generator: intervals, entries (modules and weighted patterns), the template it reads, the
    // container it fills, their authoring colours, and the generator itself.
    types.Register<LevelGeneration::LevelInterval>();
    types.Register<LevelGeneration::RandomizableSegment>();
    types.Register<LevelGeneration::WeightedLevelModule>();
    types.Register<LevelGeneration::LevelGeneratorEntry, DataAsset>();
    types.Register<LevelGeneration::LevelModule, LevelGeneration::LevelGeneratorEntry>();
    types.Register<LevelGeneration::LevelPattern, LevelGeneration::LevelGeneratorEntry>();
    types.Register<LevelGeneration::LevelTemplate, DataAsset>();
    types.Register<LevelGeneration::LevelContainer, DataAsset>();
    types.Register<LevelGeneration::SegmentEditorData>();
    types.Register<LevelGeneration::ContainerEditorData::SegmentDictionary>("SegmentEditorDictionary");
    types.Register<LevelGeneration::ContainerEditorData, DataAsset>();
    types.Register<LevelGeneration::LevelGenerator, Component>();

    // The runner player kit: its five components.
    types.Register<Player::PlayerStates, Component>();
    types.Register<Player::PlayerAnimations, Component>();
    types.Register<Player::PlayerMovement, Component>();
    types.Register<Player::PlayerCollisions, Component>();
    types.Register<Player::PlayerController, Component>();

    // Timed camera actions: conditions, groups, actions, the timeline and its driver.
    types.Register<TimelineControl::TimelineCondition>();
    types.Register<TimelineControl::CountdownCondition, TimelineControl::TimelineCondition>();
    types.Register<TimelineControl::TargetPassesLine, TimelineControl::TimelineCondition>();
    types.Register<TimelineControl::TimedAction, Component>();
    types.Register<TimelineControl::InstantTimedAction, TimelineControl::TimedAction>();
    types.Register<TimelineControl::ProgressiveTimedAction, TimelineControl::TimedAction>();
    types.Register<TimelineControl::NextCameraTarget, TimelineControl::InstantTimedAction>();
    types.Register<TimelineControl::RotateAround, TimelineControl::ProgressiveTimedAction>();
    types.Register<TimelineControl::TimedActionGroup>();
    types.Register<TimelineControl::TimelineController, Component>();
    types.Register<TimelineControl::TimelineDriver, Component>();

    // The node graph: nodes, their links, unlockable nodes, and the level handler beside it; a map of
    // unlockable places with its saved progress and its view.
    types.Register<NodeGraph::Node, Component>();
    types.Register<NodeGraph::Link, Component>();
    types.Register<NodeGraph::UnlockableNode, NodeGraph::Node>();
    types.Register<LevelUpSystem::LevelHandler, Component>();
    types.Register<LevelUpSystem::ExperienceLabel, Component>();
    types.Register<NodeGraph::NodeMapProgress, Component>();
    types.Register<NodeGraph::NodeMapView, Component>();
}

} // namespace Tallowmere
