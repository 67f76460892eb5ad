#pragma once
// A restart button on its own (shown during play), which raises HyperCasualUI's shared restart event.
// Owned by HyperCasualUI (restartButtons).

#include "framework/UI/UIElement.h"

#include "engine/ui/Button.h"

namespace Tallowmere::UI {

class RestartButton : public UIElement {
public:
    RestartButtonType restartButtonType = RestartButtonType::Type1;
    Engine::Ref<Engine::Button> restartButton;

    RestartButtonType Variant() const { return restartButtonType; }

    void Initialize() override;

    static void Reflect(Engine::TypeBuilder<RestartButton>& t);
};

} // namespace Tallowmere::UI
