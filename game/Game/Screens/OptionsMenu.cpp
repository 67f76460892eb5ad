#include "game/Game/Screens/OptionsMenu.h"

#include "engine/platform/Haptics.h"

namespace Tallowmere::Game {

void OptionsMenu::ToggleHaptics() {
    Engine::Haptics::SetEnabled(!isHapticsActive);
    isHapticsActive = !isHapticsActive;
}

} // namespace Tallowmere::Game
