#include "game/Game/FeedbackTypes.h"

#include "game/Game/Effects/AnimationPlayer.h"
#include "game/Game/Effects/DestroyRubbleTimed.h"
#include "game/Game/Effects/Explosion.h"
#include "game/Game/Effects/Instantiater.h"
#include "game/Game/Effects/JuiceController.h"
#include "game/Game/Screens/LevelEndUIScript.h"
#include "game/Game/Screens/LevelText.h"
#include "game/Game/Effects/MaterialColorChange.h"
#include "game/Game/Screens/OptionsMenu.h"
#include "game/Game/Screens/Upgrades/ParticleOnScreen.h"
#include "game/Game/Screens/ProgressBar.h"
#include "game/Game/Screens/ProgressTracker.h"
#include "game/Game/Effects/SpawnerLevelBehaviour.h"
#include "game/Game/Screens/UIPauser.h"
#include "game/Game/Screens/Upgrades/UpgradeButtonBus.h"
#include "game/Game/Screens/Upgrades/UpgradeGuiContainer.h"
#include "game/Game/Screens/Upgrades/UpgradeGuiDisplay.h"
#include "game/Game/Screens/Upgrades/UpgradeGuiDisplayParent.h"
#include "game/Game/Screens/Upgrades/UpgradeMenu.h"
#include "game/Game/Screens/Upgrades/UpgradeUI.h"
#include "game/Game/Screens/VignetteController.h"

#include "framework/Core/Juice/JuiceTypes.h"
#include "framework/Core/LevelBehaviour.h"

#include "engine/content/TypeRegistry.h"

namespace Tallowmere::Game {

using namespace Engine;
using Core::LevelBehaviour;

namespace {

// Members left out of these tables are not offered to content: Explosion's _t, for one, is running
// state that starts at 0 and is advanced by its own Update.
void RegisterEffectTypes(TypeRegistry& types) {
    // The first template argument is the class, the second its base, and the quoted name is what
    // content calls the type. The lambda captures nothing, so it depends on no local state
    // whenever it is run.
    types.Register<Explosion, Component>("Explosion", [](TypeBuilder<Explosion>& t) {
        // The compiler checks the member pointer but not the string: a misspelled name still
        // builds, and content that uses the right one no longer finds the field.
        t.Field("_explosionScale", &Explosion::_explosionScale);
        t.Field("_explosionTime", &Explosion::_explosionTime);
    });
    types.Register<DestroyRubbleTimed, Component>(
        "DestroyRubbleTimed", [](TypeBuilder<DestroyRubbleTimed>& t) {
            t.Field("fallTime", &DestroyRubbleTimed::fallTime);
            t.Field("destroyTime", &DestroyRubbleTimed::destroyTime);
            // Methods are bound by name like fields. Taking one out leaves C++ callers working but
            // cuts off content that calls it by this name.
            t.Method("DisableChildColliders", &DestroyRubbleTimed::DisableChildColliders);
        });
    types.Register<Instantiater, Component>("Instantiater", [](TypeBuilder<Instantiater>& t) {
        t.Field("_template", &Instantiater::_template);
        t.Field("_parentTransform", &Instantiater::_parentTransform);
        t.Field("_destroyAfterwards", &Instantiater::_destroyAfterwards);
        t.Field("_destroyAfterSeconds", &Instantiater::_destroyAfterSeconds);
        t.Method("Instantiate", &Instantiater::Instantiate);
    });
    // Names LevelBehaviour as its base, which RegisterFeedbackTypes has put into the registry
    // before this group runs.
    types.Register<SpawnerLevelBehaviour, LevelBehaviour>(
        "SpawnerLevelBehaviour", [](TypeBuilder<SpawnerLevelBehaviour>& t) {
            t.Field("_spawnFrequency", &SpawnerLevelBehaviour::_spawnFrequency);
            t.Field("_spawnTemplate", &SpawnerLevelBehaviour::_spawnTemplate);
            t.Method("Spawn", &SpawnerLevelBehaviour::Spawn);
        });
    types.Register<AnimationPlayer, Component>("AnimationPlayer", [](TypeBuilder<AnimationPlayer>& t) {
        t.Field("_animator", &AnimationPlayer::_animator);
        t.Field("_stateName", &AnimationPlayer::_stateName);
        t.Field("_playInFixedTime", &AnimationPlayer::_playInFixedTime);
        t.Field("_playOneTime", &AnimationPlayer::_playOneTime);
        t.Method("Play", &AnimationPlayer::Play);
    });
    types.Register<MaterialColorChange, Component>(
        "MaterialColorChange", [](TypeBuilder<MaterialColorChange>& t) {
            t.Field("enemyMeshRenderer", &MaterialColorChange::enemyMeshRenderer);
            t.Field("changeTime", &MaterialColorChange::changeTime);
            t.Field("endColor", &MaterialColorChange::endColor);
            t.Method("ChangeColor", &MaterialColorChange::ChangeColor);
        });
    // The juice types have to be in the registry by now; the first call in RegisterFeedbackTypes
    // sees to that.
    types.Register<JuiceController, Component>("JuiceController", [](TypeBuilder<JuiceController>& t) {
        t.Field("onEnableJuice", &JuiceController::onEnableJuice);
        t.Method("Run", &JuiceController::Run);
    });
}

void RegisterHudTypes(TypeRegistry& types) {
    types.Register<LevelText, LevelBehaviour>("LevelText", [](TypeBuilder<LevelText>& t) {
        t.Field("_levelText", &LevelText::_levelText);
        t.Field("_isInGame", &LevelText::_isInGame);
    });
    types.Register<ProgressTracker, Component>("ProgressTracker", [](TypeBuilder<ProgressTracker>& t) {
        t.Field("img1", &ProgressTracker::img1);
        t.Field("sprite", &ProgressTracker::sprite);
        t.Method("ChangeColor", &ProgressTracker::ChangeColor);
    });
    types.Register<ProgressBar, LevelBehaviour>("ProgressBar", [](TypeBuilder<ProgressBar>& t) {
        t.Field("_progressTrackerTemplate", &ProgressBar::_progressTrackerTemplate);
    });
    types.Register<LevelEndUIScript, LevelBehaviour>(
        "LevelEndUIScript", [](TypeBuilder<LevelEndUIScript>& t) {
            t.Field("winUI", &LevelEndUIScript::winUI);
            t.Field("loseUI", &LevelEndUIScript::loseUI);
            t.Field("beforeLoseVingnette", &LevelEndUIScript::beforeLoseVingnette);
            t.Field("EarningsText", &LevelEndUIScript::EarningsText);
            t.Field("EarningsTextLose", &LevelEndUIScript::EarningsTextLose);
            t.Field("countCoinsEarned", &LevelEndUIScript::countCoinsEarned);
            t.Method("IncrementEarning", &LevelEndUIScript::IncrementEarning);
        });
    types.Register<VignetteController, LevelBehaviour>(
        "VignetteController", [](TypeBuilder<VignetteController>& t) {
            t.Field("VignetteActivationCurve", &VignetteController::VignetteActivationCurve);
        });
    types.Register<UIPauser, Component>("UIPauser", [](TypeBuilder<UIPauser>& t) {
        t.Method("Pause", &UIPauser::Pause);
        t.Method("Unpause", &UIPauser::Unpause);
    });
    types.Register<OptionsMenu, Component>("OptionsMenu", [](TypeBuilder<OptionsMenu>& t) {
        t.Field("isHapticsActive", &OptionsMenu::isHapticsActive);
        t.Method("ToggleHaptics", &OptionsMenu::ToggleHaptics);
    });
}

// UpgradeUI is the one type in this group that is registered on LevelBehaviour; the others sit
// directly on Component.
void RegisterUpgradeScreenTypes(TypeRegistry& types) {
    types.Register<ParticleOnScreen, Component>("ParticleOnScreen", [](TypeBuilder<ParticleOnScreen>& t) {
        t.Field("_particleSystem", &ParticleOnScreen::_particleSystem);
        t.Field("_distanceToCamera", &ParticleOnScreen::_distanceToCamera);
        t.Field("_transform", &ParticleOnScreen::_transform);
        t.Method("Play", &ParticleOnScreen::Play);
    });
    types.Register<UpgradeButtonBus, Component>("UpgradeButtonBus", [](TypeBuilder<UpgradeButtonBus>& t) {
        t.Field("_upgradeUI", &UpgradeButtonBus::_upgradeUI);
        t.Field("juiceApplied", &UpgradeButtonBus::juiceApplied);
        t.Field("juiceFailed", &UpgradeButtonBus::juiceFailed);
        t.Field("_particle", &UpgradeButtonBus::_particle);
        t.Field("interactable", &UpgradeButtonBus::interactable);
        t.Method("TryApplyUpgrade", &UpgradeButtonBus::TryApplyUpgrade);
        t.Method("EnableButton", &UpgradeButtonBus::EnableButton);
    });
    types.Register<UpgradeUI, LevelBehaviour>("UpgradeUI", [](TypeBuilder<UpgradeUI>& t) {
        t.Field("_valueText", &UpgradeUI::_valueText);
        t.Field("_levelText", &UpgradeUI::_levelText);
        t.Field("_upgradeNowText", &UpgradeUI::_upgradeNowText);
        t.Field("_upgradeButtonBus", &UpgradeUI::_upgradeButtonBus);
        t.Field("UpgradeIndex", &UpgradeUI::UpgradeIndex);
        t.Method("UpdateDisplay", &UpgradeUI::UpdateDisplay);
        t.Method("UpdateButton", &UpgradeUI::UpdateButton);
    });

    types.Register<UpgradeGuiContainer, Component>(
        "UpgradeGuiContainer", [](TypeBuilder<UpgradeGuiContainer>& t) {
            t.Field("_titleLabel", &UpgradeGuiContainer::_titleLabel);
            t.Field("_descriptionLabel", &UpgradeGuiContainer::_descriptionLabel);
            t.Field("_button", &UpgradeGuiContainer::_button);
            t.Field("_upgrade", &UpgradeGuiContainer::_upgrade);
            t.Method("ButtonClicked", &UpgradeGuiContainer::ButtonClicked);
        });
    // These names have no leading underscore, while the matching ones of UpgradeGuiContainer do.
    // Each string follows its own class's member, so content written for one type does not fit the
    // other unchanged.
    types.Register<UpgradeGuiDisplay, Component>("UpgradeGuiDisplay", [](TypeBuilder<UpgradeGuiDisplay>& t) {
        t.Field("TitleLabel", &UpgradeGuiDisplay::TitleLabel);
        t.Field("DescriptionLabel", &UpgradeGuiDisplay::DescriptionLabel);
        t.Field("Button", &UpgradeGuiDisplay::Button);
        t.Method("ButtonClicked", &UpgradeGuiDisplay::ButtonClicked);
    });
    // Binds fields only, as UpgradeMenu below does: content can fill these types in but has no
    // method of theirs to call by name.
    types.Register<UpgradeGuiDisplayParent, Component>(
        "UpgradeGuiDisplayParent", [](TypeBuilder<UpgradeGuiDisplayParent>& t) {
            t.Field("_titleLabel", &UpgradeGuiDisplayParent::_titleLabel);
            t.Field("_listParent", &UpgradeGuiDisplayParent::_listParent);
            t.Field("_rowTemplate", &UpgradeGuiDisplayParent::_rowTemplate);
        });
    types.Register<UpgradeMenu, Component>("UpgradeMenu", [](TypeBuilder<UpgradeMenu>& t) {
        t.Field("_upgradesList", &UpgradeMenu::_upgradesList);
        t.Field("_upgradeDisplay", &UpgradeMenu::_upgradeDisplay);
    });
}

} // namespace

// A new type belongs in one of the three groups; a new shared base belongs up here, ahead of the
// groups whose types name it.
void RegisterFeedbackTypes(TypeRegistry& types) {
    Core::RegisterJuiceTypes(types);
    // Marked abstract because it serves as a base and is not meant to be created by itself. It
    // comes before the groups because types in all of them name it as their base, such as
    // SpawnerLevelBehaviour, LevelText and UpgradeUI.
    types.Register<LevelBehaviour, Component>("LevelBehaviour",
                                              [](TypeBuilder<LevelBehaviour>& t) { t.Abstract(); });
    // As far as base types go, these three calls could change places: no group names a base that
    // another group registers.
    RegisterEffectTypes(types);
    RegisterHudTypes(types);
    RegisterUpgradeScreenTypes(types);
}

} // namespace Tallowmere::Game
