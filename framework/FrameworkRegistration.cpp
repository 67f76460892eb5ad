#include "framework/FrameworkRegistration.h"
#include "framework/Core/Juice/JuiceTypes.h"
#include "framework/ModifierSystem/ModifierFeedbackTypes.h"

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
#include "framework/Core/CoreUtilityTypes.h"
#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/CurrencyResource/Listener.h"
#include "framework/Core/CurrencyResource/NPC.h"
#include "framework/Core/CurrencyResource/ResourceDatabase.h"
#include "framework/Core/CurrencyResource/ResourceFloat.h"
#include "framework/Core/CurrencyResource/ResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"
#include "framework/Core/CurrencyResource/ResourceManager.h"
#include "framework/Core/DebugManager.h"
#include "framework/Core/FadeHandler.h"
#include "framework/Core/GameManagerBase.h"
#include "framework/Core/InputManager.h"
#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelBehaviour.h"
#include "framework/Core/LevelGroup.h"
#include "framework/Core/LevelManager.h"
#include "framework/Core/PhysicsManager.h"
#include "framework/Core/TransformSetter/TransformSetter.h"
#include "framework/Core/TransformSetter/TransformSetterListener.h"
#include "framework/Core/Utilities/DestroyChildObjects.h"
#include "framework/Core/Utilities/RotateContinuously.h"
#include "framework/Core/Utilities/RotationEffect.h"
#include "framework/Core/Utilities/SinusMovement.h"
#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/ModifierSystem/Modifier.h"
#include "framework/ModifierSystem/ModifierHandler.h"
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

#include <cstdint>

namespace Tallowmere {

using Engine::Component;
using Engine::DataAsset;
using Engine::TypeBuilder;
using Engine::TypeRegistry;

namespace {

// The level bus, the single-instance managers of the main scene and the level list.
void RegisterCoreTypes(TypeRegistry& types) {
    using namespace Core;
    types.Register<LevelBehaviour, Component>("LevelBehaviour",
                                              [](TypeBuilder<LevelBehaviour>& t) { t.Abstract(); });
    types.Register<LevelBase, Component>("LevelBase", [](TypeBuilder<LevelBase>& t) { t.Abstract(); });

    types.Register<LevelGroup>("LevelGroup", [](TypeBuilder<LevelGroup>& t) {
        t.Field("Levels", &LevelGroup::Levels);
        t.Field("Skybox", &LevelGroup::Skybox);
    });
    types.Register<LevelManager, Component>("LevelManager", [](TypeBuilder<LevelManager>& t) {
        t.Field("LevelGroups", &LevelManager::LevelGroups);
    });
    types.Register<GameManagerBase, LevelBehaviour>("GameManagerBase", [](TypeBuilder<GameManagerBase>& t) {
        t.Abstract();
        t.Field("FadeInTime", &GameManagerBase::FadeInTime);
        t.Field("FadeOutTime", &GameManagerBase::FadeOutTime);
        t.Field("Level", &GameManagerBase::Level);
        t.Method("StartButtonClicked", &GameManagerBase::StartButtonClicked);
        t.Method("NextLevelButtonClicked", &GameManagerBase::NextLevelButtonClicked);
        t.Method("SkipLevelButtonClicked", &GameManagerBase::SkipLevelButtonClicked);
        t.Method("RestartButtonClicked", &GameManagerBase::RestartButtonClicked);
        t.Method("LoadPreviousLevel", &GameManagerBase::LoadPreviousLevel);
        t.Method("NextLevel", &GameManagerBase::NextLevel);
        t.Method("PreviousLevel", &GameManagerBase::PreviousLevel);
        t.Method("RestartLevel", &GameManagerBase::RestartLevel);
        t.Method("LoadLevel", &GameManagerBase::LoadLevel);
        t.Method("FinishLevel", &GameManagerBase::FinishLevel);
        t.Method("ResetPreferences", &GameManagerBase::ResetPreferences);
    });
    types.Register<FadeHandler, Component>("FadeHandler", [](TypeBuilder<FadeHandler>& t) {
        t.Field("_image", &FadeHandler::_image);
        t.Field("_fadeCurve", &FadeHandler::_fadeCurve);
    });
    types.Register<DebugManager, Component>("DebugManager", [](TypeBuilder<DebugManager>& t) {
        t.Field("Invincible", &DebugManager::Invincible);
        t.Field("_isDebugMode", &DebugManager::_isDebugMode);
        t.Field("_editorModeKey", &DebugManager::_editorModeKey);
        t.Field("_invincibilityKey", &DebugManager::_invincibilityKey);
        t.Field("_restartLevelKey", &DebugManager::_restartLevelKey);
        t.Field("_restartGameKey", &DebugManager::_restartGameKey);
        t.Field("_debugOverlayKey", &DebugManager::_debugOverlayKey);
        t.Field("_exitKey", &DebugManager::_exitKey);
        t.Field("_nextLevelKey", &DebugManager::_nextLevelKey);
        t.Field("_previousLevelKey", &DebugManager::_previousLevelKey);
        t.Field("_debugOverlayObject", &DebugManager::_debugOverlayObject);
    });
    types.Register<ApplicationManager, Component>(
        "ApplicationManager", [](TypeBuilder<ApplicationManager>& t) {
            t.Field("_targetFrameRate", &ApplicationManager::_targetFrameRate);
        });
    types.Register<PhysicsManager, Component>("PhysicsManager", [](TypeBuilder<PhysicsManager>& t) {
        t.Field("GravityScale", &PhysicsManager::GravityScale);
        t.Field("LinearDrag", &PhysicsManager::LinearDrag);
    });
    types.Register<InputManager, Component>("InputManager", [](TypeBuilder<InputManager>& t) {
        t.Field("CanGetInput", &InputManager::CanGetInput);
        t.Method("InputPermission", &InputManager::InputPermission);
    });

    types.Register<TransformSetter, LevelBehaviour>("TransformSetter", [](TypeBuilder<TransformSetter>& t) {
        t.Field("TargetTag", &TransformSetter::TargetTag).AsTag();
    });
    types.Register<TransformSetterListener, Component>(
        "TransformSetterListener", [](TypeBuilder<TransformSetterListener>& t) {
            t.Field("UsersOverride", &TransformSetterListener::UsersOverride);
        });

    types.Register<DestroyChildObjects, Component>(
        "DestroyChildObjects", [](TypeBuilder<DestroyChildObjects>& t) {
            t.Field("_parent", &DestroyChildObjects::_parent);
            t.Method("DestroyChilds", &DestroyChildObjects::DestroyChilds);
        });
    types.Register<RotateContinuously, Component>(
        "RotateContinuously", [](TypeBuilder<RotateContinuously>& t) {
            t.Field("_rotationSpeed", &RotateContinuously::_rotationSpeed);
            t.Field("_rotationAxes", &RotateContinuously::_rotationAxes);
        });
    types.Register<RotationEffect, Component>("RotationEffect", [](TypeBuilder<RotationEffect>& t) {
        t.Field("_rotationSpeed", &RotationEffect::_rotationSpeed);
    });
    types.Register<SinusMovement, Component>("SinusMovement", [](TypeBuilder<SinusMovement>& t) {
        t.Field("IsActive", &SinusMovement::IsActive);
        t.Field("_totalTime", &SinusMovement::_totalTime);
        t.Field("_length", &SinusMovement::_length);
    });
}

// Resource kinds, holders and the experience keeper.
void RegisterCurrencyTypes(TypeRegistry& types) {
    using namespace Core;
    types.Register<ResourceType>("ResourceType", [](TypeBuilder<ResourceType>& t) {
        t.Field("Name", &ResourceType::Name);
        t.Field("Sprite", &ResourceType::Sprite);
        t.Field("UseInteger", &ResourceType::UseInteger);
    });
    types.Register<ValueRange<int32_t>>("ValueRangeInt", [](TypeBuilder<ValueRange<int32_t>>& t) {
        t.Field("HasMin", &ValueRange<int32_t>::HasMin);
        t.Field("Min", &ValueRange<int32_t>::Min);
        t.Field("HasMax", &ValueRange<int32_t>::HasMax);
        t.Field("Max", &ValueRange<int32_t>::Max);
    });
    types.Register<ValueRange<float>>("ValueRangeFloat", [](TypeBuilder<ValueRange<float>>& t) {
        t.Field("HasMin", &ValueRange<float>::HasMin);
        t.Field("Min", &ValueRange<float>::Min);
        t.Field("HasMax", &ValueRange<float>::HasMax);
        t.Field("Max", &ValueRange<float>::Max);
    });
    types.Register<ResourceDatabase, DataAsset>("ResourceDatabase", [](TypeBuilder<ResourceDatabase>& t) {
        t.Field("_resources", &ResourceDatabase::_resources);
    });
    // Owned values of a holder, named by "$type". The range comes before the amount, which it clamps.
    types.Register<Resource>("Resource", [](TypeBuilder<Resource>& t) {
        t.Abstract();
        t.Property("type", &Resource::Type, &Resource::SetType);
    });
    types.Register<ResourceInt, Resource>("ResourceInt", [](TypeBuilder<ResourceInt>& t) {
        t.Field("Range", &ResourceInt::Range);
        t.Property("_amount", &ResourceInt::Amount, &ResourceInt::SetAmount);
    });
    types.Register<ResourceFloat, Resource>("ResourceFloat", [](TypeBuilder<ResourceFloat>& t) {
        t.Field("Range", &ResourceFloat::Range);
        t.Property("_amount", &ResourceFloat::Amount, &ResourceFloat::SetAmount);
    });
    types.Register<ResourceHolder, Component>("ResourceHolder", [](TypeBuilder<ResourceHolder>& t) {
        t.Field("_resourceDatabase", &ResourceHolder::_resourceDatabase);
        t.Field("_resourceTypes", &ResourceHolder::_resourceTypes);
        t.Field("_resources", &ResourceHolder::_resources);
    });
    types.Register<GameResourceHolder, ResourceHolder>(
        "GameResourceHolder", [](TypeBuilder<GameResourceHolder>& t) {
            t.Method("SaveResources", &GameResourceHolder::SaveResources);
        });
    types.Register<ResourceManager, Component>("ResourceManager", [](TypeBuilder<ResourceManager>& t) {
        t.Field("SkillPoints", &ResourceManager::SkillPoints);
        t.Field("Level", &ResourceManager::Level);
        t.Field("ExperienceThresholds", &ResourceManager::ExperienceThresholds);
    });
    types.Register<Listener, Component>("Listener", [](TypeBuilder<Listener>& t) {
        t.Method("ValueChange", &Listener::ValueChange);
        t.Method("FloatValueChange", &Listener::FloatValueChange);
    });
    types.Register<NPC, Component>("NPC");
}

void RegisterModifierTypes(TypeRegistry& types) {
    using namespace ModifierSystem;
    types.Register<Modifier>("Modifier", [](TypeBuilder<Modifier>& t) {
        t.Field("IsUnique", &Modifier::IsUnique);
        t.Field("ModifierIdentifier", &Modifier::ModifierIdentifier);
        t.Field("BaseAddition", &Modifier::BaseAddition);
        t.Field("Multiplier", &Modifier::Multiplier);
        t.Field("Addition", &Modifier::Addition);
    });
    types.Register<ModifiableNumber>("ModifiableNumber", [](TypeBuilder<ModifiableNumber>& t) {
        t.Field("UseAsInt", &ModifiableNumber::UseAsInt);
        t.Field("BaseValue", &ModifiableNumber::BaseValue);
        t.Field("ModifiableType", &ModifiableNumber::ModifiableType);
        t.Field("ModifiableTags", &ModifiableNumber::ModifiableTags);
    });
    // Its containers are made at run time by the modifiers added to it.
    types.Register<ModifierHandler, Component>("ModifierHandler");
}

void RegisterUpgradeTypes(TypeRegistry& types) {
    using namespace UpgradeSystem;
    types.Register<UpgradeRequirement, DataAsset>("UpgradeRequirement",
                                                  [](TypeBuilder<UpgradeRequirement>& t) { t.Abstract(); });
    types.Register<CoinRequirement, UpgradeRequirement>(
        "CoinRequirement",
        [](TypeBuilder<CoinRequirement>& t) { t.Field("_cost", &CoinRequirement::_cost); });
    types.Register<LevelRequired, UpgradeRequirement>("LevelRequired", [](TypeBuilder<LevelRequired>& t) {
        t.Field("_levelRequired", &LevelRequired::_levelRequired);
    });
    types.Register<NotInLevelTwoRequirement, UpgradeRequirement>("NotInLevelTwoRequirement");
    types.Register<SkillPointsRequired, UpgradeRequirement>(
        "SkillPointsRequired", [](TypeBuilder<SkillPointsRequired>& t) {
            t.Field("_requiredSkillPoint", &SkillPointsRequired::_requiredSkillPoint);
        });
    types.Register<TimePastRequired, UpgradeRequirement>(
        "TimePastRequired", [](TypeBuilder<TimePastRequired>& t) {
            t.Field("_requiredTimeSignature", &TimePastRequired::_requiredTimeSignature);
        });
    types.Register<CurrencyRequired, UpgradeRequirement>(
        "CurrencyRequired", [](TypeBuilder<CurrencyRequired>& t) {
            t.Field("RequiredAmount", &CurrencyRequired::RequiredAmount);
        });

    types.Register<ModifierUpgrade, DataAsset>("ModifierUpgrade",
                                               [](TypeBuilder<ModifierUpgrade>& t) { t.Abstract(); });
    types.Register<ExampleModifier, ModifierUpgrade>("ExampleModifier");

    types.Register<UpgradeStage>("UpgradeStage", [](TypeBuilder<UpgradeStage>& t) {
        t.Field("Name", &UpgradeStage::Name);
        t.Field("Description", &UpgradeStage::Description);
        t.Field("OverrideUpgradeName", &UpgradeStage::OverrideUpgradeName);
        t.Field("UpgradeName", &UpgradeStage::UpgradeName);
        t.Field("OverrideUpgradeDescription", &UpgradeStage::OverrideUpgradeDescription);
        t.Field("UpgradeDescription", &UpgradeStage::UpgradeDescription);
        t.Field("_modifiers", &UpgradeStage::_modifiers);
        t.Field("IgnoreRequirements", &UpgradeStage::IgnoreRequirements);
        t.Field("_upgradeRequirements", &UpgradeStage::_upgradeRequirements);
    });
    types.Register<Upgrade, Component>("Upgrade", [](TypeBuilder<Upgrade>& t) {
        t.Abstract();
        t.Field("Key", &Upgrade::Key);
        t.Field("UpgradeName", &Upgrade::UpgradeName);
        t.Field("Description", &Upgrade::Description);
        t.Field("IsUpgradable", &Upgrade::IsUpgradable);
        t.Field("Stages", &Upgrade::Stages);
        t.Method("TryApplyNextStage", &Upgrade::TryApplyNextStage);
    });
    types.Register<DefaultUpgrade, Upgrade>("DefaultUpgrade");
    types.Register<UpgradeExample, Upgrade>("UpgradeExample");
    types.Register<UpgradeHolder, Component>("UpgradeHolder", [](TypeBuilder<UpgradeHolder>& t) {
        t.Field("IsUpgradable", &UpgradeHolder::IsUpgradable);
        t.Field("Upgrades", &UpgradeHolder::Upgrades);
    });
}

// The motion controller with its parts and providers, the camera controller and the shake. Values the
// parts capture or find at run time (start offsets, the providers on a part's object, progress) are not
// authored.
void RegisterCameraTypes(TypeRegistry& types) {
    using namespace CameraSystem;
    types.RegisterEnum<UpdateMethod>("UpdateMethod", {{"PerFrame", UpdateMethod::PerFrame},
                                                      {"PhysicsStep", UpdateMethod::PhysicsStep},
                                                      {"LatePerFrame", UpdateMethod::LatePerFrame}});
    types.Register<MotionMethod, Component>("MotionMethod", [](TypeBuilder<MotionMethod>& t) {
        t.Property("Identifier", &MotionMethod::Identifier, &MotionMethod::SetIdentifier);
    });
    types.Register<MotionRestriction, Component>("MotionRestriction", [](TypeBuilder<MotionRestriction>& t) {
        t.Property("Identifier", &MotionRestriction::Identifier, &MotionRestriction::SetIdentifier);
    });
    types.Register<MotionTransition, Component>("MotionTransition", [](TypeBuilder<MotionTransition>& t) {
        t.Property("Identifier", &MotionTransition::Identifier, &MotionTransition::SetIdentifier);
    });
    types.Register<MotionController, Component>("MotionController", [](TypeBuilder<MotionController>& t) {
        t.Field("TargetTransform", &MotionController::TargetTransform);
        t.Field("updateMethod", &MotionController::updateMethod);
        t.Field("updatePosition", &MotionController::updatePosition);
        t.Field("updateRotation", &MotionController::updateRotation);
        t.Field("methods", &MotionController::methods);
        t.Field("restrictions", &MotionController::restrictions);
        t.Field("transitions", &MotionController::transitions);
        t.Field("isCameraMovementOverriden", &MotionController::isCameraMovementOverriden);
        t.Field("canMove", &MotionController::canMove);
        t.Method("TransitionInstantly", &MotionController::TransitionInstantly);
        t.Method("NextMethod", &MotionController::NextMethod);
        t.Method("PreviousMethod", &MotionController::PreviousMethod);
        t.Method("GoToDesiredPositionImmediately", &MotionController::GoToDesiredPositionImmediately);
        t.Method("GoToDesiredRotationImmediately", &MotionController::GoToDesiredRotationImmediately);
    });
    types.Register<CamController, Component>("CamController", [](TypeBuilder<CamController>& t) {
        t.Field("mainCamera", &CamController::mainCamera);
        t.Field("motionTargetsCamera", &CamController::motionTargetsCamera);
    });
    types.Register<CameraShake, Component>("CameraShake", [](TypeBuilder<CameraShake>& t) {
        t.Field("duration", &CameraShake::duration);
        t.Field("magnitude", &CameraShake::magnitude);
        t.Field("rotMagnitude", &CameraShake::rotMagnitude);
        t.Field("cameraTransform", &CameraShake::cameraTransform);
        t.Field("constantShakeMagnitude", &CameraShake::constantShakeMagnitude);
        t.Field("perlinMover", &CameraShake::perlinMover);
        t.Method("Shake", static_cast<void (CameraShake::*)()>(&CameraShake::Shake));
        t.Method("ShakeRotation", static_cast<void (CameraShake::*)()>(&CameraShake::ShakeRotation));
        t.Method("ConstantShake", &CameraShake::ConstantShake);
    });
    types.Register<DebugTransition, Component>("DebugTransition", [](TypeBuilder<DebugTransition>& t) {
        t.Field("motionIdentifiers", &DebugTransition::motionIdentifiers);
        t.Method("Next", &DebugTransition::Next);
    });

    // Position.
    types.Register<MotPosGetTarget, Component>("MotPosGetTarget", [](TypeBuilder<MotPosGetTarget>& t) {
        t.Field("currentTarget", &MotPosGetTarget::currentTarget);
        t.Field("otherTargets", &MotPosGetTarget::otherTargets);
        t.Field("forceTeleportOnTargetChange", &MotPosGetTarget::forceTeleportOnTargetChange);
        t.Method("NextTarget", &MotPosGetTarget::NextTarget);
        t.Method("PreviousTarget", &MotPosGetTarget::PreviousTarget);
    });
    types.Register<MotPosGetBetweenTwo, Component>(
        "MotPosGetBetweenTwo", [](TypeBuilder<MotPosGetBetweenTwo>& t) {
            t.Field("isActive", &MotPosGetBetweenTwo::isActive);
            t.Field("firstTarget", &MotPosGetBetweenTwo::firstTarget);
            t.Field("secondTarget", &MotPosGetBetweenTwo::secondTarget);
            t.Field("maxDistanceFromFirstTarget", &MotPosGetBetweenTwo::maxDistanceFromFirstTarget);
            t.Field("middlePointLerpValue", &MotPosGetBetweenTwo::middlePointLerpValue);
            t.Field("distanceCurve", &MotPosGetBetweenTwo::distanceCurve);
        });
    types.Register<MotPosGetCenterOfTargets, Component>(
        "MotPosGetCenterOfTargets", [](TypeBuilder<MotPosGetCenterOfTargets>& t) {
            t.Field("targets", &MotPosGetCenterOfTargets::targets);
        });
    types.Register<MotPosGetCenterOfGravity::Target>(
        "MotPosGetCenterOfGravityTarget", [](TypeBuilder<MotPosGetCenterOfGravity::Target>& t) {
            t.Field("targetTransform", &MotPosGetCenterOfGravity::Target::targetTransform);
            t.Field("mass", &MotPosGetCenterOfGravity::Target::mass);
        });
    types.Register<MotPosGetCenterOfGravity, Component>(
        "MotPosGetCenterOfGravity", [](TypeBuilder<MotPosGetCenterOfGravity>& t) {
            t.Field("targets", &MotPosGetCenterOfGravity::targets);
        });
    types.Register<MotPosGetPlayer, Component>("MotPosGetPlayer");

    // Position offsets.
    types.Register<MotPosOff, Component>(
        "MotPosOff", [](TypeBuilder<MotPosOff>& t) { t.Field("offset", &MotPosOff::offset); });
    types.Register<MotPosOffRelativeToTarget, Component>(
        "MotPosOffRelativeToTarget", [](TypeBuilder<MotPosOffRelativeToTarget>& t) {
            t.Field("target", &MotPosOffRelativeToTarget::target);
            t.Field("offset", &MotPosOffRelativeToTarget::offset);
        });
    types.Register<MotPosOffStartOffsetFromTarget, Component>(
        "MotPosOffStartOffsetFromTarget", [](TypeBuilder<MotPosOffStartOffsetFromTarget>& t) {
            t.Field("offsetObject", &MotPosOffStartOffsetFromTarget::offsetObject);
        });
    types.Register<MotPosOffStartOffsetRelativeToTarget, Component>(
        "MotPosOffStartOffsetRelativeToTarget", [](TypeBuilder<MotPosOffStartOffsetRelativeToTarget>& t) {
            t.Field("target", &MotPosOffStartOffsetRelativeToTarget::target);
        });

    // Position followers.
    types.Register<MotPosFolRigidly, Component>("MotPosFolRigidly");
    types.Register<MotPosFolSmoothly, Component>("MotPosFolSmoothly", [](TypeBuilder<MotPosFolSmoothly>& t) {
        t.Field("smoothingSpeed", &MotPosFolSmoothly::smoothingSpeed);
    });
    types.Register<MotPosFolWithSpeedLimit, Component>(
        "MotPosFolWithSpeedLimit", [](TypeBuilder<MotPosFolWithSpeedLimit>& t) {
            t.Field("maxSpeed", &MotPosFolWithSpeedLimit::maxSpeed);
        });
    types.Register<MotPosFolWithCurve, Component>(
        "MotPosFolWithCurve", [](TypeBuilder<MotPosFolWithCurve>& t) {
            t.Field("followCurve", &MotPosFolWithCurve::followCurve);
            t.Field("maxDistance", &MotPosFolWithCurve::maxDistance);
            t.Field("followSpeed", &MotPosFolWithCurve::followSpeed);
        });
    types.Register<MotPosFolOrbitAroundTarget, Component>(
        "MotPosFolOrbitAroundTarget", [](TypeBuilder<MotPosFolOrbitAroundTarget>& t) {
            t.Field("target", &MotPosFolOrbitAroundTarget::target);
            t.Field("radius", &MotPosFolOrbitAroundTarget::radius);
            t.Field("normalVector", &MotPosFolOrbitAroundTarget::normalVector);
            t.Field("degreesPerSecond", &MotPosFolOrbitAroundTarget::degreesPerSecond);
        });

    // Rotation.
    types.Register<MotRotGetTarget, Component>("MotRotGetTarget", [](TypeBuilder<MotRotGetTarget>& t) {
        t.Field("target", &MotRotGetTarget::target);
    });
    types.Register<MotRotGetStatic, Component>("MotRotGetStatic", [](TypeBuilder<MotRotGetStatic>& t) {
        t.Field("rotation", &MotRotGetStatic::rotation);
    });
    types.Register<MotRotGetLookAtTarget, Component>(
        "MotRotGetLookAtTarget", [](TypeBuilder<MotRotGetLookAtTarget>& t) {
            t.Field("target", &MotRotGetLookAtTarget::target);
            t.Field("allowTilt", &MotRotGetLookAtTarget::allowTilt);
        });
    types.Register<MotRotGetPlayer, Component>("MotRotGetPlayer");
    types.Register<MotRotOff, Component>(
        "MotRotOff", [](TypeBuilder<MotRotOff>& t) { t.Field("offset", &MotRotOff::offset); });
    types.Register<MotRotOffRelativeToTarget, Component>(
        "MotRotOffRelativeToTarget", [](TypeBuilder<MotRotOffRelativeToTarget>& t) {
            t.Field("_positionProvider", &MotRotOffRelativeToTarget::_positionProvider);
        });
    types.Register<MotRotOffStartOffsetRelativeToTarget, Component>(
        "MotRotOffStartOffsetRelativeToTarget", [](TypeBuilder<MotRotOffStartOffsetRelativeToTarget>& t) {
            t.Field("target", &MotRotOffStartOffsetRelativeToTarget::target);
        });
    types.Register<MotRotFolSmoothly, Component>("MotRotFolSmoothly", [](TypeBuilder<MotRotFolSmoothly>& t) {
        t.Field("smoothingCurve", &MotRotFolSmoothly::smoothingCurve);
        t.Field("baseSpeed", &MotRotFolSmoothly::baseSpeed);
        t.Field("minDifference", &MotRotFolSmoothly::minDifference);
        t.Field("maxDifference", &MotRotFolSmoothly::maxDifference);
    });
    types.Register<MotRotFolRotateContinuously, Component>(
        "MotRotFolRotateContinuously", [](TypeBuilder<MotRotFolRotateContinuously>& t) {
            t.Field("rotationEulerPerSecond", &MotRotFolRotateContinuously::rotationEulerPerSecond);
        });

    // Restrictions and transitions.
    types.Register<CamLimitPosition, Component>("CamLimitPosition", [](TypeBuilder<CamLimitPosition>& t) {
        t.Field("setMinX", &CamLimitPosition::setMinX);
        t.Field("minX", &CamLimitPosition::minX);
        t.Field("setMaxX", &CamLimitPosition::setMaxX);
        t.Field("maxX", &CamLimitPosition::maxX);
        t.Field("setMinY", &CamLimitPosition::setMinY);
        t.Field("minY", &CamLimitPosition::minY);
        t.Field("setMaxY", &CamLimitPosition::setMaxY);
        t.Field("maxY", &CamLimitPosition::maxY);
        t.Field("setMinZ", &CamLimitPosition::setMinZ);
        t.Field("minZ", &CamLimitPosition::minZ);
        t.Field("setMaxZ", &CamLimitPosition::setMaxZ);
        t.Field("maxZ", &CamLimitPosition::maxZ);
    });
    types.Register<CamLimitRotationEuler, Component>("CamLimitRotationEuler",
                                                     [](TypeBuilder<CamLimitRotationEuler>& t) {
                                                         t.Field("setMinX", &CamLimitRotationEuler::setMinX);
                                                         t.Field("minX", &CamLimitRotationEuler::minX);
                                                         t.Field("setMaxX", &CamLimitRotationEuler::setMaxX);
                                                         t.Field("maxX", &CamLimitRotationEuler::maxX);
                                                         t.Field("setMinY", &CamLimitRotationEuler::setMinY);
                                                         t.Field("minY", &CamLimitRotationEuler::minY);
                                                         t.Field("setMaxY", &CamLimitRotationEuler::setMaxY);
                                                         t.Field("maxY", &CamLimitRotationEuler::maxY);
                                                         t.Field("setMinZ", &CamLimitRotationEuler::setMinZ);
                                                         t.Field("minZ", &CamLimitRotationEuler::minZ);
                                                         t.Field("setMaxZ", &CamLimitRotationEuler::setMaxZ);
                                                         t.Field("maxZ", &CamLimitRotationEuler::maxZ);
                                                     });
    types.Register<CamLimitDistanceFromTarget, Component>(
        "CamLimitDistanceFromTarget", [](TypeBuilder<CamLimitDistanceFromTarget>& t) {
            t.Field("targetObject", &CamLimitDistanceFromTarget::targetObject);
            t.Field("maxRadius", &CamLimitDistanceFromTarget::maxRadius);
        });
    types.Register<CamTransitionPositionWithCurve, Component>(
        "CamTransitionPositionWithCurve", [](TypeBuilder<CamTransitionPositionWithCurve>& t) {
            t.Field("Duration", &CamTransitionPositionWithCurve::Duration);
            t.Field("TransitionCurve", &CamTransitionPositionWithCurve::TransitionCurve);
        });
    types.Register<CamTransitionRotationWithCurve, Component>(
        "CamTransitionRotationWithCurve", [](TypeBuilder<CamTransitionRotationWithCurve>& t) {
            t.Field("Duration", &CamTransitionRotationWithCurve::Duration);
            t.Field("TransitionCurve", &CamTransitionRotationWithCurve::TransitionCurve);
        });
}

} // namespace

void RegisterFrameworkTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    Core::RegisterCoreUtilityTypes(types);
    RegisterCurrencyTypes(types);
    RegisterModifierTypes(types);
    RegisterUpgradeTypes(types);
    RegisterCameraTypes(types);
    Core::RegisterJuiceTypes(types);
    ModifierSystem::RegisterModifierFeedbackTypes(types);
}

} // namespace Tallowmere
