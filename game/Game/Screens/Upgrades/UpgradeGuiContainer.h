#pragma once

#include "framework/UpgradeSystem/Upgrade.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Sample view: one upgrade in a list, with the name and description in effect at its next stage and a
// button that asks to open it. Not used by the game's own screens.
class UpgradeGuiContainer final : public Engine::Component {
public:
    Engine::Ref<Engine::UIText> _titleLabel;
    Engine::Ref<Engine::UIText> _descriptionLabel;
    Engine::Ref<Engine::Button> _button;
    // Raised with the upgrade when the button is clicked.
    Engine::Event<UpgradeSystem::Upgrade*> OnOpenButtonClick;

    UpgradeSystem::Upgrade* Upgrade() const { return _upgrade.Get(); }
    // Stores the upgrade and shows its texts at its next stage.
    void SetUpgrade(UpgradeSystem::Upgrade* upgrade);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ButtonClicked();

    Engine::Ref<UpgradeSystem::Upgrade> _upgrade;

    static void Reflect(Engine::TypeBuilder<UpgradeGuiContainer>& t);
};

} // namespace Tallowmere::Game
