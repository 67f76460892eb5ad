#pragma once
// One raw input event, stamped with the frame whose input it is (the frame count of that frame; the first
// frame is 1). Live backends, input scripts and recordings all speak this one form, and its text is one
// JSON object on one line (docs/platform.md lists every kind):
//   {"frame":12,"touch":"down","id":0,"x":100,"y":200}
//   {"frame":40,"key":"F4","down":true}
//   {"frame":41,"mouse":"down","button":0,"x":270,"y":480}

#include "engine/core/Input.h"
#include "engine/core/MathTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {

class World;

struct InputEvent {
    enum class Kind : uint8_t {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        Screen, // the drawable size changed
        Focus,  // the app lost (pause) or regained (resume) focus
        Delta,  // the real time of the frame (for the host, not for the world)
        Quit,   // the run ends before this frame (for the host)
    };

    uint64_t frame = 0;
    Kind kind = Kind::TouchDown;
    // The finger of a touch, the button of a mouse event (0 left, 1 right, 2 middle).
    int id = 0;
    // Pixels, origin at the bottom left.
    Vector2 position{0.0f};
    // Mouse buttons and cancelled touches may come without a position.
    bool hasPosition = false;
    Key key = Key::None;
    bool focused = false;
    int width = 0;
    int height = 0;
    double delta = 0.0;

    std::string ToJsonLine() const;
    // Reads one line; throws std::invalid_argument saying what is wrong with it.
    static InputEvent FromJsonLine(std::string_view line);

    // Hands the event to the world: touches, keys and the mouse to its input, the size to Screen. Focus
    // lost releases everything held, sends the pause handlers and saves the preferences; focus regained
    // sends the resume handlers. Delta and Quit do nothing here.
    void Apply(World& world) const;
};

} // namespace Tallowmere::Engine
