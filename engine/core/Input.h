#pragma once
// Input of the current frame: touches (oldest finger first), physical keys and mouse buttons. Backends
// (the window, a script, a test) push raw events at any time; at the start of each frame the world turns
// the events pushed since the last frame into this frame's state:
// - a touch has an id, a position in pixels (origin bottom left) and a phase: went down, held, went up;
// - a finger released in a frame is still listed in that frame with went up; a cancelled touch reports
//   went up; a finger that goes down and up within one frame reports went down in that frame and went
//   up in the next;
// - with mouseAsTouch on (the default), the primary mouse button stands in for one finger;
// - a finger pressed again in the frame it went down and up (a slow frame, a replay with long frames) has
//   its later events held back to the next frame, so every press, move and release is reported in order
//   and no finger is left held;
// - finger ids are the smallest ids free, handed out and looked up in logarithmic time, so that a frame
//   with thousands of fingers costs little.

#include "engine/core/MathTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <queue>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tallowmere::Engine {

enum class TouchPhase : uint8_t { Down, Held, Up };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    TouchPhase phase = TouchPhase::Down;
    // Whether the platform cancelled the touch (reported as went up).
    bool cancelled = false;
    // Whether this finger is the primary mouse button standing in for a touch (mouseAsTouch), so that
    // systems that also read the mouse (the UI event system) do not see one press twice.
    bool fromMouse = false;
};

// Physical keys: letters by position, the number row apart from the keypad, F1 to F12, keypad plus and
// minus, modifiers, and the mouse buttons.
enum class Key : uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    KeypadPlus,
    KeypadMinus,
    KeypadEnter,
    LeftControl,
    RightControl,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Mouse0,
    Mouse1,
    Mouse2, // left, right, middle
    Count
};

// The key's name as content and input scripts write it ("F1", "KeypadPlus", "Mouse0"...).
std::string_view KeyName(Key key);
// Key::None when the name is unknown.
Key KeyFromName(std::string_view name);

class Input {
public:
    // --- Queries for this frame ---
    static const std::vector<Touch>& Touches();
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool AnyKeyDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();

    // --- Raw events from backends ---
    void PushFingerDown(int64_t deviceFinger, Vector2 position);
    void PushFingerMove(int64_t deviceFinger, Vector2 position);
    void PushFingerUp(int64_t deviceFinger, Vector2 position);
    void PushFingerCancel(int64_t deviceFinger);
    void PushKeyDown(Key key);
    void PushKeyUp(Key key);
    void PushMouseMove(Vector2 position);
    void PushMouseButton(int button, bool down);
    // Releases everything held (focus lost), in order with the events pushed before it: a finger or key
    // pressed since the last frame is let go of too.
    void ReleaseAll();

    bool mouseAsTouch = true;

    // Called by the world at the start of each frame.
    void BeginFrame();

    const std::vector<Touch>& CurrentTouches() const { return m_touches; }
    bool KeyHeld(Key key) const { return m_keyHeld[Index(key)]; }
    bool KeyWentDown(Key key) const { return m_keyDown[Index(key)]; }
    bool KeyWentUp(Key key) const { return m_keyUp[Index(key)]; }
    bool AnyWentDown() const { return m_anyDown; }
    Vector2 CurrentMousePosition() const { return m_mousePosition; }

private:
    static constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    enum class EventKind : uint8_t {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        KeyDown,
        KeyUp,
        MouseMove,
        ReleaseAll
    };
    struct RawEvent {
        EventKind kind;
        int64_t finger;
        Vector2 position;
        Key key;
        // The mouse finger takes the mouse position when it is applied, unless it was held back with it.
        bool positionKnown = false;
    };
    struct Finger {
        int64_t device = 0;
        int id = 0;
        Vector2 position{0.0f};
        bool downThisFrame = false;
        bool upPending = false; // went down and up before it was reported down
        bool upNow = false;
        bool cancelled = false;
        uint64_t order = 0;
    };

    static constexpr int64_t kMouseFinger = INT64_MIN;

    void ApplyFingerDown(int64_t device, Vector2 position);
    // The finger of a device that has not reported went up yet.
    Finger* FindFinger(int64_t device);
    // Applies one finger event, or holds it back to the next frame (false) when its finger already went
    // down and up in this frame.
    bool ApplyFingerEvent(const RawEvent& e);
    void ApplyKeyUp(size_t index);
    int TakeFingerId();
    void ForgetReleasedFingers();

    std::vector<RawEvent> m_events;
    // Finger events held back from the last frame, applied before the new ones.
    std::vector<RawEvent> m_heldBack;
    std::vector<Finger> m_fingers; // oldest first
    // Device -> index in m_fingers of its finger that has not reported went up.
    std::unordered_map<int64_t, size_t> m_fingerOfDevice;
    // Ids of released fingers below m_nextFingerId, smallest first.
    std::priority_queue<int, std::vector<int>, std::greater<int>> m_freeFingerIds;
    int m_nextFingerId = 0;
    std::vector<Touch> m_touches;
    std::array<bool, kKeyCount> m_keyHeld{};
    std::array<bool, kKeyCount> m_keyDown{};
    std::array<bool, kKeyCount> m_keyUp{};
    std::array<bool, kKeyCount> m_keyUpPending{};
    bool m_anyDown = false;
    Vector2 m_mousePosition{0.0f};
    uint64_t m_fingerOrder = 0;
};

} // namespace Tallowmere::Engine
