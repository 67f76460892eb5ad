/*
 * Plays haptic requests as rumble on the open gamepads. The constructor opens the pads already
 * attached and registers as a listener; from then on HandleEvent keeps the pad list in step with
 * plugging and unplugging, and OnHaptic walks that list. If the SDL subsystem fails to start, it
 * doesn't register and the list stays empty.
 */
#include "engine/platform/detail/SdlGamepadRumble.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Tallowmere::Engine::Detail {

namespace {
// Strengths of the low and high frequency motors, from 0 to 0xFFFF, and the duration in
// milliseconds.
struct Pattern {
    Uint16 low;
    Uint16 high;
    Uint32 ms;
};

Pattern PatternFor(HapticKind kind) {
    switch (kind) {
    case HapticKind::Selection:
        return {0x0000, 0x3000, 20};
    case HapticKind::Success:
        return {0x4000, 0x8000, 60};
    case HapticKind::Warning:
        return {0x6000, 0x6000, 90};
    case HapticKind::Failure:
        return {0x9000, 0x4000, 140};
    case HapticKind::LightImpact:
        return {0x2000, 0x5000, 25};
    case HapticKind::MediumImpact:
        return {0x5000, 0x7000, 40};
    case HapticKind::HeavyImpact:
        return {0xC000, 0x9000, 60};
    case HapticKind::RigidImpact:
        return {0x3000, 0xC000, 20};
    case HapticKind::SoftImpact:
        return {0x4000, 0x2000, 35};
    case HapticKind::None:
        break;
    }
    // None and values outside the enum end here; OnHaptic takes a duration of 0 as nothing to
    // play.
    return {0, 0, 0};
}
} // namespace

SdlGamepadRumble::SdlGamepadRumble() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    m_initialised = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        OpenPad(i);
    Haptics::AddListener(this);
}

SdlGamepadRumble::~SdlGamepadRumble() {
    // Unregister first so no request reaches closed pads, and close the pads while their subsystem
    // is still running.
    Haptics::RemoveListener(this);
    for (SDL_GameController* pad : m_pads)
        SDL_GameControllerClose(pad);
    m_pads.clear();
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepadRumble::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL may also announce a pad that the constructor has opened. Device indexes shift as pads
    // come and go, so the instance id decides whether it is already held.
    for (SDL_GameController* pad : m_pads)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        m_pads.push_back(pad);
        Log::Info(std::string("Gamepad connected: ") +
                  (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
    }
}

void SdlGamepadRumble::HandleEvent(const SDL_Event& event) {
    if (!m_initialised) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        OpenPad(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto it = std::find_if(m_pads.begin(), m_pads.end(), [&](SDL_GameController* pad) {
            // For a removal, which holds the instance id; for an addition it is a device index.
            return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == event.cdevice.which;
        });
        if (it != m_pads.end()) {
            SDL_GameControllerClose(*it);
            m_pads.erase(it);
        }
    }
}

void SdlGamepadRumble::OnHaptic(const HapticRequest& request) {
    if (!request.played) return;
    Pattern p = PatternFor(request.kind);
    if (p.ms == 0) return;
    for (SDL_GameController* pad : m_pads)
        SDL_GameControllerRumble(pad, p.low, p.high, p.ms);
}

} // namespace Tallowmere::Engine::Detail
