#pragma once
// Haptics on desktops: each played request rumbles every connected gamepad with a short pattern for its
// kind. Private to engine/platform; the app shell owns it in window runs.

#include "engine/platform/Haptics.h"

#include <SDL2/SDL.h>

#include <vector>

namespace Tallowmere::Engine::Detail {

class SdlGamepadRumble final : public HapticsListener {
public:
    SdlGamepadRumble();
    ~SdlGamepadRumble() override;
    SdlGamepadRumble(const SdlGamepadRumble&) = delete;
    SdlGamepadRumble& operator=(const SdlGamepadRumble&) = delete;

    // Gamepad added and removed events.
    void HandleEvent(const SDL_Event& event);
    size_t GamepadCount() const { return m_pads.size(); }

    void OnHaptic(const HapticRequest& request) override;

private:
    void OpenPad(int deviceIndex);

    std::vector<SDL_GameController*> m_pads;
    bool m_initialised = false;
};

} // namespace Tallowmere::Engine::Detail
