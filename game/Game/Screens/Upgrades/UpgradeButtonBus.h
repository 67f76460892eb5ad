#pragma once

#include "framework/Core/Juice/Juice.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

class ParticleOnScreen;
class UpgradeUI;

// The buy button of an upgrade panel: a tap buys the next stage of the panel's upgrade and answers with
// juiceApplied and a particle burst, or with juiceFailed when the button is shown disabled or the stage
// cannot be bought; the panel's texts follow at once, and after a purchase every panel refreshes (its
// look and hint too: the balance fell for all of them). The button's look is set by the panel
// (EnableButton). The authored scene binds TryApplyUpgrade to the button's click.
class UpgradeButtonBus final : public Engine::Component {
public:
    Engine::Ref<UpgradeUI> _upgradeUI;
    Core::Juice juiceApplied;
    Core::Juice juiceFailed;
    Engine::Ref<ParticleOnScreen> _particle;
    // The button on this object, taken at creation.
    Engine::Ref<Engine::Button> _button;
    // Whether the button is shown as enabled; a tap while not answers with juiceFailed.
    bool interactable = true;

    void Awake() override;
    void OnDestroy() override;

    // The click handler.
    void TryApplyUpgrade();
    // Sets interactable and tints the button's image with its normal or its disabled colour (the
    // button itself stays interactable, so that a tap still answers).
    void EnableButton(bool enable);

    static void Reflect(Engine::TypeBuilder<UpgradeButtonBus>& t);

private:
    Engine::Button* TheButton();
};

} // namespace Tallowmere::Game
