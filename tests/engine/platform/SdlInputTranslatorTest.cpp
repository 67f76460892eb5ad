// The window backend's translation of SDL events, without a window.

#include "engine/platform/detail/SdlInputTranslator.h"
#include "engine/platform/detail/SdlVideo.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;
using Tallowmere::Engine::Detail::SdlInputTranslator;
using Tallowmere::Engine::Detail::SdlVideo;

namespace {

TEST(SdlInputTranslatorTest, KeysAreTakenByTheirPosition) {
    const std::vector<std::pair<SDL_Scancode, Key>> cases = {
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Alpha1},
        {SDL_SCANCODE_9, Key::Alpha9},
        {SDL_SCANCODE_0, Key::Alpha0},
        {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
        {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_KP_1, Key::None},
        {SDL_SCANCODE_F13, Key::None},
    };
    for (const auto& [code, key] : cases)
        EXPECT_EQ(SdlInputTranslator::KeyFromScancode(code), key) << SDL_GetScancodeName(code);
}

// Value-initialising the event gives the fields not set below, such as the coordinates, defined
// zero values.
SDL_Event Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    return e;
}

TEST(SdlInputTranslatorTest, FingersGetSmallIdsAndMouseEchoesAreLeftOut) {
    SdlInputTranslator translator;
    SdlVideo video; // not open: positions are zero, ids are what matters
    std::vector<InputEvent> out;
    translator.Translate(Finger(SDL_FINGERDOWN, 9, 1001), video, out);
    translator.Translate(Finger(SDL_FINGERDOWN, 9, 1002), video, out);
    translator.Translate(Finger(SDL_FINGERUP, 9, 1001), video, out);
    translator.Translate(Finger(SDL_FINGERDOWN, 9, 1003), video, out);   // takes the free id 0
    translator.Translate(Finger(SDL_FINGERMOTION, 9, 5555), video, out); // never went down: dropped
    // SDL uses this touch id for touches it synthesises from the mouse. Letting one through would
    // report a single press twice.
    translator.Translate(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1), video, out);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    // The reverse echo: a mouse event synthesised from a touch. The same event is sent again below
    // with an ordinary mouse id, and that one must pass.
    mouse.button.which = SDL_TOUCH_MOUSEID;
    mouse.button.button = SDL_BUTTON_LEFT;
    translator.Translate(mouse, video, out);
    mouse.button.which = 0;
    translator.Translate(mouse, video, out);
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    // Auto-repeat of a held key adds no event.
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_A;
    translator.Translate(repeat, video, out);

    // Nine calls give five events: down 0, down 1, up 0, down 0 and one mouse press. The assert
    // guards the indexing below.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].kind, InputEvent::Kind::TouchDown);
    EXPECT_EQ(out[0].id, 0);
    EXPECT_EQ(out[1].id, 1);
    EXPECT_EQ(out[2].kind, InputEvent::Kind::TouchUp);
    EXPECT_EQ(out[2].id, 0);
    EXPECT_EQ(out[3].id, 0);
    EXPECT_EQ(out[4].kind, InputEvent::Kind::MouseDown);
    EXPECT_EQ(out[4].id, 0);
}

} // namespace
