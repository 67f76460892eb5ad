#include "game/Game/OnboardingTypes.h"

#include "game/Game/Onboarding/HammerShotOnboarding.h"
#include "game/Game/Onboarding/ObjectTracker.h"
#include "game/Game/Onboarding/ObjectTrackerUI.h"
#include "game/Game/Onboarding/OnboardingObject.h"
#include "game/Game/Hammer/Player.h"
#include "game/Game/Onboarding/ShootHereArrow.h"
#include "game/Game/Onboarding/ToggleOnboardingObject.h"
#include "game/Game/Onboarding/Tutorial2Manager.h"
#include "game/Game/Onboarding/TutorialManager.h"
#include "game/Game/Onboarding/TutorialUIElement.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace Tallowmere::Game {

using Core::LevelBehaviour;
using Engine::Component;
using Engine::TypeBuilder;

// The shared base comes first, followed by the five types that name it as their base, then the
// three that do not. The member pointers are formed outside the classes, so every listed member
// has to be accessible from here.
void RegisterOnboardingTypes(Engine::TypeRegistry& types) {
    types.Register<OnboardingObject, LevelBehaviour>(
        "OnboardingObject", [](TypeBuilder<OnboardingObject>& t) {
            // OnboardingObject has pure virtual methods, so no instance of it can be created; only
            // its subclasses can.
            t.Abstract();
            t.Field("_startOnLevelStarted", &OnboardingObject::_startOnLevelStarted);
            // A pointer to a virtual method dispatches on the object, so calling through this
            // entry reaches the subclass's override.
            t.Method("EnableOnboarding", &OnboardingObject::EnableOnboarding);
            t.Method("DisableOnboarding", &OnboardingObject::DisableOnboarding);
        });
    // _startOnLevelStarted is listed on the base registration above and not repeated for the
    // subclasses.
    types.Register<ObjectTracker, OnboardingObject>("ObjectTracker", [](TypeBuilder<ObjectTracker>& t) {
        t.Field("TargetObject", &ObjectTracker::TargetObject);
        t.Field("_trackingOffset", &ObjectTracker::_trackingOffset);
        t.Field("_renderer", &ObjectTracker::_renderer);
    });
    types.Register<ObjectTrackerUI, OnboardingObject>("ObjectTrackerUI", [](TypeBuilder<ObjectTrackerUI>& t) {
        t.Field("TargetObject", &ObjectTrackerUI::TargetObject);
        t.Field("_canvasGroup", &ObjectTrackerUI::_canvasGroup);
        t.Field("_trackingOffset", &ObjectTrackerUI::_trackingOffset);
    });
    // The field string is _targetObject here and in ShootHereArrow, but TargetObject in the two
    // trackers; the spellings are not interchangeable.
    types.Register<ToggleOnboardingObject, OnboardingObject>(
        "ToggleOnboardingObject", [](TypeBuilder<ToggleOnboardingObject>& t) {
            t.Field("_targetObject", &ToggleOnboardingObject::_targetObject);
        });
    types.Register<Tutorial2Manager, OnboardingObject>(
        "Tutorial2Manager", [](TypeBuilder<Tutorial2Manager>& t) {
            t.Field("shootBarrelText", &Tutorial2Manager::shootBarrelText);
        });
    types.Register<ShootHereArrow, OnboardingObject>("ShootHereArrow", [](TypeBuilder<ShootHereArrow>& t) {
        t.Field("_targetObject", &ShootHereArrow::_targetObject);
        t.Field("_offset", &ShootHereArrow::_offset);
        t.Field("_shootCount", &ShootHereArrow::_shootCount);
        t.Field("_isWorldObject", &ShootHereArrow::_isWorldObject);
        t.Method("ToggleArrow", &ShootHereArrow::ToggleArrow);
    });

    // Registered on LevelBehaviour, not OnboardingObject, so it has no _startOnLevelStarted
    // switch.
    types.Register<HammerShotOnboarding, LevelBehaviour>(
        "HammerShotOnboarding", [](TypeBuilder<HammerShotOnboarding>& t) {
            t.Field("TargetPlayer", &HammerShotOnboarding::TargetPlayer);
            t.Field("_toggleUI", &HammerShotOnboarding::_toggleUI);
            t.Field("_arrow", &HammerShotOnboarding::_arrow);
            t.Field("TimeBeforePrompt", &HammerShotOnboarding::TimeBeforePrompt);
            t.Field("_hammersCount", &HammerShotOnboarding::_hammersCount);
            t.Method("CompleteTutorial", &HammerShotOnboarding::CompleteTutorial);
            t.Method("OnHammerThrown", &HammerShotOnboarding::OnHammerThrown);
            t.Method("OnHammerCaught", &HammerShotOnboarding::OnHammerCaught);
        });
    // The one type here registered directly on Component. Its _shootCount is a separate member
    // from ShootHereArrow's.
    types.Register<TutorialManager, Component>("TutorialManager", [](TypeBuilder<TutorialManager>& t) {
        t.Field("releaseToShoot", &TutorialManager::releaseToShoot);
        t.Field("shootHammerText", &TutorialManager::shootHammerText);
        t.Field("PromptHitHammer", &TutorialManager::PromptHitHammer);
        t.Field("_shootCount", &TutorialManager::_shootCount);
        t.Method("ActivateText", &TutorialManager::ActivateText);
        t.Method("DeactivateText", &TutorialManager::DeactivateText);
    });
    types.Register<TutorialUIElement, LevelBehaviour>(
        "TutorialUIElement", [](TypeBuilder<TutorialUIElement>& t) {
            t.Field("_canvasGroup", &TutorialUIElement::_canvasGroup);
            t.Field("_playOnLevel", &TutorialUIElement::_playOnLevel);
        });
}

} // namespace Tallowmere::Game
