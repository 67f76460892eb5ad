#include "game/Game/Screens/OptionsMenu.h"

#include "engine/content/TypeBuilder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"

namespace Tallowmere::Game {

void OptionsMenu::Reflect(Engine::TypeBuilder<OptionsMenu>& t) {
    t.Field("isHapticsActive", &OptionsMenu::isHapticsActive);
    t.Field("_onButton", &OptionsMenu::_onButton);
    t.Field("_offButton", &OptionsMenu::_offButton);
    t.Method("ToggleHaptics", &OptionsMenu::ToggleHaptics);
}

void OptionsMenu::Awake() {
    isHapticsActive = Engine::PlayerPrefs::GetInt(kSavedKey, isHapticsActive ? 1 : 0) != 0;
    Apply();
}

void OptionsMenu::ToggleHaptics() {
    isHapticsActive = !isHapticsActive;
    Engine::PlayerPrefs::SetInt(kSavedKey, isHapticsActive ? 1 : 0);
    // Saved at once: a phone app is often killed rather than closed.
    Engine::PlayerPrefs::Save();
    Apply();
}

void OptionsMenu::Apply() {
    Engine::Haptics::SetEnabled(isHapticsActive);
    if (_onButton) _onButton->SetActive(isHapticsActive);
    if (_offButton) _offButton->SetActive(!isHapticsActive);
}

} // namespace Tallowmere::Game
