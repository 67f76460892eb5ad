#include "game/Game/Screens/Upgrades/UpgradeButtonBus.h"

#include "game/Game/Screens/Upgrades/ParticleOnScreen.h"
#include "game/Game/Screens/Upgrades/UpgradeUI.h"

#include "framework/Core/Juice/JuiceManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Tallowmere::Game {

void UpgradeButtonBus::Reflect(Engine::TypeBuilder<UpgradeButtonBus>& t) {
    t.Field("_upgradeUI", &UpgradeButtonBus::_upgradeUI);
    t.Field("juiceApplied", &UpgradeButtonBus::juiceApplied);
    t.Field("juiceFailed", &UpgradeButtonBus::juiceFailed);
    t.Field("_particle", &UpgradeButtonBus::_particle);
    t.Field("interactable", &UpgradeButtonBus::interactable);
    t.Method("TryApplyUpgrade", &UpgradeButtonBus::TryApplyUpgrade);
    t.Method("EnableButton", &UpgradeButtonBus::EnableButton);
}

using namespace Engine;

void UpgradeButtonBus::Awake() {
    if (!_button) _button = GetComponent<Button>();
}

void UpgradeButtonBus::OnDestroy() {
    if (Core::JuiceManager::I) {
        juiceApplied.Stop();
        juiceFailed.Stop();
    }
}

Button* UpgradeButtonBus::TheButton() {
    if (!_button) _button = GetComponent<Button>();
    return _button.Get();
}

void UpgradeButtonBus::TryApplyUpgrade() {
    if (!interactable) {
        juiceFailed.Run();
        return;
    }
    UpgradeSystem::Upgrade* upgrade =
        _upgradeUI ? UpgradeUI::UpgradeAt(_upgradeUI->UpgradeIndex, this, true) : nullptr;
    if (upgrade && upgrade->TryApplyNextStage()) {
        juiceApplied.Run();
        if (_particle) _particle->Play();
        // The coins went down for every card: one that was affordable may be no longer.
        UpgradeUI::OnAnyPurchase.Raise();
    } else {
        juiceFailed.Run();
    }
    if (_upgradeUI) _upgradeUI->UpdateDisplay();
}

void UpgradeButtonBus::EnableButton(bool enable) {
    interactable = enable;
    Button* button = TheButton();
    if (!button) return;
    Graphic* image = button->targetGraphic ? button->targetGraphic.Get() : button->GetComponent<Graphic>();
    if (image) image->color = enable ? button->colors.normalColor : button->colors.disabledColor;
}

} // namespace Tallowmere::Game
