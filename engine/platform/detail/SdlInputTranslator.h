#pragma once
// Turns SDL's touch, mouse and keyboard events into input events: touches in pixels of the drawable
// (origin bottom left) with small finger ids, the mouse likewise, keys by physical position (scancode).
// Touches that SDL makes from the mouse, and mouse events it makes from touches, are left out: the
// engine's input lets the mouse stand in for one finger itself. Private to engine/platform.

#include "engine/platform/InputEvent.h"

#include <SDL2/SDL.h>

#include <vector>

namespace Tallowmere::Engine::Detail {

class SdlVideo;

class SdlInputTranslator {
public:
    // Appends the input events that `event` makes (none for other events).
    void Translate(const SDL_Event& event, const SdlVideo& video, std::vector<InputEvent>& out);
    // Fingers are forgotten (focus lost: the world cancels them).
    void ForgetFingers() { m_fingers.clear(); }

    static Key KeyFromScancode(SDL_Scancode code);

private:
    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID finger;
        int id;
    };
    int FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create);
    void Release(SDL_TouchID touch, SDL_FingerID finger);
    Vector2 MousePixels(int x, int y, const SdlVideo& video) const;

    std::vector<Finger> m_fingers;
};

} // namespace Tallowmere::Engine::Detail
