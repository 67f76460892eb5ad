#include "engine/platform/detail/SdlInputTranslator.h"

#include "engine/platform/detail/SdlVideo.h"

#include <algorithm>

namespace Tallowmere::Engine::Detail {

Key SdlInputTranslator::KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // The number row runs 1..9 then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    if (code == SDL_SCANCODE_0) return Key::Alpha0;
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    case SDL_SCANCODE_KP_PLUS:
        return Key::KeypadPlus;
    case SDL_SCANCODE_KP_MINUS:
        return Key::KeypadMinus;
    case SDL_SCANCODE_KP_ENTER:
        return Key::KeypadEnter;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightControl;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
        return Key::Return;
    case SDL_SCANCODE_ESCAPE:
    // A phone's back button: the game answers it as it answers Escape on a keyboard.
    case SDL_SCANCODE_AC_BACK:
        return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_UP:
        return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
        return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
        return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return Key::RightArrow;
    default:
        return Key::None;
    }
}

// Returns the id of a known finger, or with create set gives a new one the lowest free id. With 0
// and 1 down, lifting 0 makes the next finger 0 again. Without create, an unknown finger gives -1.
// Both SDL ids are compared, since a finger id alone needn't be unique across touch devices.
int SdlInputTranslator::FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    for (const Finger& f : m_fingers)
        if (f.touch == touch && f.finger == finger) return f.id;
    if (!create) return -1;
    int id = 0;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; }))
        ++id;
    m_fingers.push_back(Finger{touch, finger, id});
    return id;
}

void SdlInputTranslator::Release(SDL_TouchID touch, SDL_FingerID finger) {
    std::erase_if(m_fingers, [&](const Finger& f) { return f.touch == touch && f.finger == finger; });
}

Vector2 SdlInputTranslator::MousePixels(int x, int y, const SdlVideo& video) const {
    int w = 0, h = 0;
    video.DrawableSize(w, h);
    float sx = video.PixelsPerPointX(), sy = video.PixelsPerPointY();
    // Mouse positions come in window points from the top left, so they are scaled and flipped. The
    // y + 1 takes the bottom edge of the point, keeping the result inside the drawable: with a
    // height of 200 and a scale of 2, y = 0 gives 198 and y = 99 gives 0.
    return Vector2(static_cast<float>(x) * sx, static_cast<float>(h) - static_cast<float>(y + 1) * sy);
}

void SdlInputTranslator::Translate(const SDL_Event& event, const SdlVideo& video,
                                   std::vector<InputEvent>& out) {
    InputEvent e;
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& t = event.tfinger;
        // Without this a mouse press would arrive twice, as a touch and as a mouse button.
        if (t.touchId == SDL_MOUSE_TOUCHID) return;
        int w = 0, h = 0;
        video.DrawableSize(w, h);
        int id = FingerId(t.touchId, t.fingerId, event.type == SDL_FINGERDOWN);
        // After ForgetFingers, a finger still on the screen is also ignored until it goes down
        // again.
        if (id < 0) return; // a finger that went down before we listened
        e.kind = event.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                 : event.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                              : InputEvent::Kind::TouchMove;
        e.id = id;
        // SDL gives touches as fractions of the window, from the top: t.x = 0.5 on a width of 800
        // is 400, and t.y = 0 is the full height.
        e.position = Vector2(t.x * static_cast<float>(w), (1.0f - t.y) * static_cast<float>(h));
        e.hasPosition = true;
        // Frees the id for the next finger; the event already holds its own copy.
        if (event.type == SDL_FINGERUP) Release(t.touchId, t.fingerId);
        out.push_back(e);
        return;
    }
    case SDL_MOUSEMOTION:
        // The touch behind this event is reported by the finger cases, so passing it on would
        // count it twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        e.kind = InputEvent::Kind::MouseMove;
        e.position = MousePixels(event.motion.x, event.motion.y, video);
        e.hasPosition = true;
        out.push_back(e);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                     : event.button.button == SDL_BUTTON_RIGHT  ? 1
                     : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
        // Extra buttons have no engine number and are dropped.
        if (button < 0) return;
        e.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
        e.id = button;
        e.position = MousePixels(event.button.x, event.button.y, video);
        e.hasPosition = true;
        out.push_back(e);
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key sends repeated downs; only the first passes, so each press gives one KeyDown.
        if (event.key.repeat) return;
        Key key = KeyFromScancode(event.key.keysym.scancode);
        if (key == Key::None) return;
        e.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = key;
        out.push_back(e);
        return;
    }
    default:
        return;
    }
}

} // namespace Tallowmere::Engine::Detail
