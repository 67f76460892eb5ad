#include "engine/core/Input.h"

#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

namespace Tallowmere::Engine {

namespace {

constexpr std::string_view kKeyNames[] = {
    "None",       "A",          "B",           "C",           "D",           "E",
    "F",          "G",          "H",           "I",           "J",           "K",
    "L",          "M",          "N",           "O",           "P",           "Q",
    "R",          "S",          "T",           "U",           "V",           "W",
    "X",          "Y",          "Z",           "Alpha0",      "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",     "Alpha5",      "Alpha6",      "Alpha7",      "Alpha8",
    "Alpha9",     "F1",         "F2",          "F3",          "F4",          "F5",
    "F6",         "F7",         "F8",          "F9",          "F10",         "F11",
    "F12",        "KeypadPlus", "KeypadMinus", "KeypadEnter", "LeftControl", "RightControl",
    "LeftShift",  "RightShift", "LeftAlt",     "RightAlt",    "Space",       "Return",
    "Escape",     "Backspace",  "Tab",         "UpArrow",     "DownArrow",   "LeftArrow",
    "RightArrow", "Mouse0",     "Mouse1",      "Mouse2",
};
// The table is indexed by the Key value, so its order must follow the enum; this catches a missing
// or extra name but not two swapped ones.
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

Input& CurrentInput() {
    if (World* world = World::Current()) return world->GetInput();
    // With no current world the queries read an Input that gets no events, so every key is up and
    // the touch list is empty.
    static Input detached;
    return detached;
}

} // namespace

std::string_view KeyName(Key key) {
    size_t i = static_cast<size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "None";
}

Key KeyFromName(std::string_view name) {
    for (size_t i = 1; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return Key::None;
}

// --- Queries ---

const std::vector<Touch>& Input::Touches() {
    return CurrentInput().m_touches;
}
int Input::TouchCount() {
    return static_cast<int>(CurrentInput().m_touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& touches = CurrentInput().m_touches;
    // An index out of range gives a default Touch, whose phase is Down, so callers need to compare
    // with TouchCount first.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<size_t>(index)];
}
bool Input::GetKey(Key key) {
    return CurrentInput().KeyHeld(key);
}
bool Input::GetKeyDown(Key key) {
    return CurrentInput().KeyWentDown(key);
}
bool Input::GetKeyUp(Key key) {
    return CurrentInput().KeyWentUp(key);
}
bool Input::AnyKeyDown() {
    return CurrentInput().m_anyDown;
}

namespace {
Key MouseKey(int button) {
    switch (button) {
    case 0:
        return Key::Mouse0;
    case 1:
        return Key::Mouse1;
    case 2:
        return Key::Mouse2;
    default:
        // An unknown button maps to None, which the Push methods never queue as a key event, so
        // its queries stay false.
        return Key::None;
    }
}
} // namespace

bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}
Vector2 Input::MousePosition() {
    return CurrentInput().m_mousePosition;
}

// --- Raw events ---

void Input::PushFingerDown(int64_t finger, Vector2 position) {
    m_events.push_back({EventKind::FingerDown, finger, position, Key::None});
}
void Input::PushFingerMove(int64_t finger, Vector2 position) {
    m_events.push_back({EventKind::FingerMove, finger, position, Key::None});
}
void Input::PushFingerUp(int64_t finger, Vector2 position) {
    m_events.push_back({EventKind::FingerUp, finger, position, Key::None});
}
void Input::PushFingerCancel(int64_t finger) {
    m_events.push_back({EventKind::FingerCancel, finger, Vector2(0.0f), Key::None});
}
void Input::PushKeyDown(Key key) {
    if (key != Key::None) m_events.push_back({EventKind::KeyDown, 0, Vector2(0.0f), key});
}
void Input::PushKeyUp(Key key) {
    if (key != Key::None) m_events.push_back({EventKind::KeyUp, 0, Vector2(0.0f), key});
}
void Input::PushMouseMove(Vector2 position) {
    m_events.push_back({EventKind::MouseMove, 0, position, Key::None});
}

void Input::PushMouseButton(int button, bool down) {
    Key key = MouseKey(button);
    if (key == Key::None) return;
    if (down) {
        PushKeyDown(key);
    } else {
        PushKeyUp(key);
    }
    // The finger event is queued beside the key event, so one click shows up both as Mouse0 and as
    // a touch. The -1 position is a placeholder that BeginFrame replaces with the mouse position.
    if (button == 0 && mouseAsTouch) {
        m_events.push_back(
            {down ? EventKind::FingerDown : EventKind::FingerUp, kMouseFinger, Vector2(-1.0f), Key::None});
    }
}

void Input::ReleaseAll() {
    // Applied where it stands among the events: what they press is held by then.
    m_events.push_back({EventKind::ReleaseAll, 0, Vector2(0.0f), Key::None});
}

Input::Finger* Input::FindFinger(int64_t device) {
    auto it = m_fingerOfDevice.find(device);
    return it == m_fingerOfDevice.end() ? nullptr : &m_fingers[it->second];
}

int Input::TakeFingerId() {
    if (m_freeFingerIds.empty()) return m_nextFingerId++;
    int id = m_freeFingerIds.top();
    m_freeFingerIds.pop();
    return id;
}

void Input::ApplyFingerDown(int64_t device, Vector2 position) {
    Finger f;
    f.device = device;
    f.id = TakeFingerId();
    f.position = position;
    f.downThisFrame = true;
    f.order = ++m_fingerOrder;
    m_fingerOfDevice[device] = m_fingers.size();
    m_fingers.push_back(f);
}

void Input::ForgetReleasedFingers() {
    bool any = false;
    for (const Finger& f : m_fingers) {
        if (!f.upNow) continue;
        m_freeFingerIds.push(f.id);
        any = true;
    }
    if (!any) return;
    std::erase_if(m_fingers, [](const Finger& f) { return f.upNow; });
    if (m_fingers.empty()) {
        m_freeFingerIds = {};
        m_nextFingerId = 0;
    }
    m_fingerOfDevice.clear();
    for (size_t i = 0; i < m_fingers.size(); ++i)
        m_fingerOfDevice[m_fingers[i].device] = i;
}

bool Input::ApplyFingerEvent(const RawEvent& e) {
    Finger* f = FindFinger(e.finger);
    // Went down and up in this frame already: what follows is a new press, for the next frame.
    if (f && f->upPending) return false;
    const Vector2 position = e.finger == kMouseFinger && !e.positionKnown ? m_mousePosition : e.position;
    switch (e.kind) {
    case EventKind::FingerDown:
        if (f) {
            f->position = position;
        } else {
            ApplyFingerDown(e.finger, position);
        }
        break;
    case EventKind::FingerMove:
        if (f) f->position = position;
        break;
    case EventKind::FingerUp:
    case EventKind::FingerCancel:
        if (!f) break;
        if (e.kind == EventKind::FingerUp) f->position = position;
        f->cancelled = e.kind == EventKind::FingerCancel;
        if (f->downThisFrame) {
            f->upPending = true; // reported down now, up next frame
        } else {
            f->upNow = true;
            m_fingerOfDevice.erase(e.finger);
        }
        break;
    default:
        break;
    }
    return true;
}

void Input::ApplyKeyUp(size_t i) {
    if (!m_keyHeld[i]) return;
    if (m_keyDown[i]) {
        m_keyUpPending[i] = true; // reported down now, up next frame
    } else {
        m_keyHeld[i] = false;
        m_keyUp[i] = true;
    }
}

void Input::BeginFrame() {
    // Fingers that reported went up last frame are gone; ups that waited for their down are due now.
    ForgetReleasedFingers();
    for (Finger& f : m_fingers) {
        f.downThisFrame = false;
        if (f.upPending) {
            f.upPending = false;
            f.upNow = true;
            m_fingerOfDevice.erase(f.device);
        }
    }
    m_keyDown.fill(false);
    m_keyUp.fill(false);
    m_anyDown = false;
    for (size_t i = 0; i < kKeyCount; ++i) {
        if (m_keyUpPending[i]) {
            m_keyUpPending[i] = false;
            m_keyHeld[i] = false;
            m_keyUp[i] = true;
        }
    }

    // Events held back last frame come first; a device whose events are held back keeps the rest of its
    // events in order behind them.
    std::vector<RawEvent> events;
    events.swap(m_heldBack);
    events.insert(events.end(), m_events.begin(), m_events.end());
    m_events.clear();
    std::unordered_set<int64_t> heldDevices;
    auto holdBack = [&](RawEvent e) {
        if (e.finger == kMouseFinger && !e.positionKnown) {
            e.position = m_mousePosition;
            e.positionKnown = true;
        }
        heldDevices.insert(e.finger);
        m_heldBack.push_back(e);
    };

    for (const RawEvent& e : events) {
        switch (e.kind) {
        case EventKind::FingerDown:
        case EventKind::FingerMove:
        case EventKind::FingerUp:
        case EventKind::FingerCancel:
            if ((!heldDevices.empty() && heldDevices.count(e.finger)) || !ApplyFingerEvent(e)) holdBack(e);
            break;
        case EventKind::KeyDown: {
            size_t i = Index(e.key);
            if (!m_keyHeld[i] || m_keyUpPending[i]) {
                m_keyHeld[i] = true;
                m_keyDown[i] = true;
                m_keyUpPending[i] = false;
                m_anyDown = true;
            }
            break;
        }
        case EventKind::KeyUp:
            ApplyKeyUp(Index(e.key));
            break;
        case EventKind::ReleaseAll: {
            // Every finger is cancelled; one whose events are held back is cancelled behind them, in order.
            std::vector<int64_t> held;
            for (const RawEvent& h : m_heldBack)
                if (std::find(held.begin(), held.end(), h.finger) == held.end()) held.push_back(h.finger);
            for (const Finger& f : m_fingers) {
                if (f.upNow || f.upPending || heldDevices.count(f.device)) continue;
                ApplyFingerEvent({EventKind::FingerCancel, f.device, f.position, Key::None});
            }
            for (int64_t device : held)
                holdBack({EventKind::FingerCancel, device, Vector2(0.0f), Key::None});
            for (size_t i = 0; i < kKeyCount; ++i)
                if (!m_keyUpPending[i]) ApplyKeyUp(i);
            break;
        }
        case EventKind::MouseMove:
            m_mousePosition = e.position;
            if (mouseAsTouch) {
                if (Finger* f = FindFinger(kMouseFinger)) {
                    if (!f->upPending) f->position = e.position;
                }
            }
            break;
        }
    }

    m_touches.clear();
    for (const Finger& f : m_fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.phase = f.downThisFrame ? TouchPhase::Down : (f.upNow ? TouchPhase::Up : TouchPhase::Held);
        t.cancelled = f.upNow && f.cancelled;
        t.fromMouse = f.device == kMouseFinger;
        m_touches.push_back(t);
    }
}

} // namespace Tallowmere::Engine
