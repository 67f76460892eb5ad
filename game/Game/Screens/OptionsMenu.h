#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The options screen's haptics switch, remembered across launches under the saved key "hapticsActive"
// (1 on, 0 off; on when nothing was saved). At Awake it reads the saved choice, applies it to the
// engine's haptics and shows the matching one of the two switch buttons (`_onButton` shown while haptics
// are on, `_offButton` while off; either may be unset). A component of the main scene; its buttons call
// ToggleHaptics.
class OptionsMenu final : public Engine::Component {
public:
    static constexpr const char* kSavedKey = "hapticsActive";

    bool isHapticsActive = true;
    Engine::Ref<Engine::GameObject> _onButton;
    Engine::Ref<Engine::GameObject> _offButton;

    void Awake() override;
    // Switches haptics to the opposite of isHapticsActive, then flips it and saves it.
    void ToggleHaptics();

    static void Reflect(Engine::TypeBuilder<OptionsMenu>& t);

private:
    void Apply();
};

} // namespace Tallowmere::Game
