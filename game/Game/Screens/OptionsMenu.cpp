#include "game/Game/Screens/OptionsMenu.h"

#include "engine/content/TypeBuilder.h"
#include "engine/platform/Haptics.h"

namespace Tallowmere::Game {

void OptionsMenu::Reflect(Engine::TypeBuilder<OptionsMenu>& t) {
    t.Field("isHapticsActive", &OptionsMenu::isHapticsActive);
    t.Method("ToggleHaptics", &OptionsMenu::ToggleHaptics);
}

void OptionsMenu::ToggleHaptics() {
    Engine::Haptics::SetEnabled(!isHapticsActive);
    isHapticsActive = !isHapticsActive;
}

} // namespace Tallowmere::Game
