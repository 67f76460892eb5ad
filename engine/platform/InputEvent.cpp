#include "engine/platform/InputEvent.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace Tallowmere::Engine {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

constexpr int kMaxScreenSide = 16384;
constexpr int kMaxFingerId = 1 << 20;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::invalid_argument(reason);
}

// Makes a misspelt or misplaced field an error instead of ignoring it. It also refuses a line that
// names two events: one with both "touch" and "key" is read as a touch, and "key" is then unknown.
void OnlyFields(const json& line, std::initializer_list<std::string_view> allowed) {
    for (const auto& [name, value] : line.items()) {
        bool known = false;
        for (std::string_view a : allowed)
            known = known || a == name;
        if (!known) Fail("unknown field \"" + name + "\"");
    }
}

const json& Field(const json& line, const char* name) {
    auto it = line.find(name);
    if (it == line.end()) Fail(std::string("missing field \"") + name + "\"");
    return *it;
}

float Coordinate(const json& line, const char* name) {
    const json& v = Field(line, name);
    if (!v.is_number()) Fail(std::string("\"") + name + "\" is not a number");
    double d = v.get<double>();
    // The bound applies to the double, before it is narrowed to float.
    if (!std::isfinite(d) || std::fabs(d) > 1e7) Fail(std::string("\"") + name + "\" is out of range");
    return static_cast<float>(d);
}

// Accepts only numbers written as integers: 5 passes, 5.0 does not. The name is used just for the
// error text.
int64_t Integer(const json& v, const char* name) {
    if (!v.is_number_integer()) Fail(std::string("\"") + name + "\" is not a whole number");
    // The parser stores large positive numbers as unsigned; without this test a value above
    // INT64_MAX would turn negative in the conversion below.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        Fail(std::string("\"") + name + "\" is out of range");
    return v.get<int64_t>();
}

bool Boolean(const json& line, const char* name) {
    const json& v = Field(line, name);
    if (!v.is_boolean()) Fail(std::string("\"") + name + "\" is not true or false");
    return v.get<bool>();
}

// An optional position may be left out entirely, which leaves hasPosition false, but half a
// position is an error in either case.
void ReadPosition(const json& line, InputEvent& e, bool required) {
    bool hasX = line.contains("x"), hasY = line.contains("y");
    if (!required && !hasX && !hasY) return;
    // Fails when just one coordinate is given, and when a required position has neither.
    if (hasX != hasY || !hasX) Fail("a position needs both \"x\" and \"y\"");
    e.position = Vector2(Coordinate(line, "x"), Coordinate(line, "y"));
    e.hasPosition = true;
}

// Must match the names FromJsonLine accepts; it is called for touch kinds only, so the default
// stands for TouchCancel.
const char* TouchName(InputEvent::Kind kind) {
    switch (kind) {
    case InputEvent::Kind::TouchDown:
        return "down";
    case InputEvent::Kind::TouchMove:
        return "move";
    case InputEvent::Kind::TouchUp:
        return "up";
    default:
        return "cancel";
    }
}

} // namespace

std::string InputEvent::ToJsonLine() const {
    // The ordered type keeps fields in the order they are added, so "frame" comes first in each
    // line.
    ordered_json line;
    line["frame"] = frame;
    auto writePosition = [&] {
        // Widening to double is exact, so reading the number back and narrowing it gives the same
        // float.
        line["x"] = static_cast<double>(position.x);
        line["y"] = static_cast<double>(position.y);
    };
    switch (kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
        line["touch"] = TouchName(kind);
        line["id"] = id;
        // A cancel may come without a position, and then none is written, so that reading the line
        // back leaves hasPosition false.
        if (kind != Kind::TouchCancel || hasPosition) writePosition();
        break;
    case Kind::KeyDown:
    case Kind::KeyUp:
        line["key"] = std::string(KeyName(key));
        line["down"] = kind == Kind::KeyDown;
        break;
    case Kind::MouseMove:
        line["mouse"] = "move";
        writePosition();
        break;
    case Kind::MouseDown:
    case Kind::MouseUp:
        line["mouse"] = kind == Kind::MouseDown ? "down" : "up";
        line["button"] = id;
        if (hasPosition) writePosition();
        break;
    case Kind::Screen:
        line["screen"] = {width, height};
        break;
    case Kind::Focus:
        line["focus"] = focused;
        break;
    case Kind::Delta:
        line["dt"] = delta;
        break;
    case Kind::Quit:
        line["quit"] = true;
        break;
    }
    return line.dump();
}

InputEvent InputEvent::FromJsonLine(std::string_view text) {
    json line;
    try {
        line = json::parse(text);
    } catch (const json::exception& e) {
        // A syntax error, or a number JSON cannot hold (1e999).
        Fail(std::string("not JSON (") + e.what() + ")");
    }
    if (!line.is_object()) Fail("not a JSON object");

    InputEvent e;
    int64_t frame = Integer(Field(line, "frame"), "frame");
    if (frame < 1) Fail("\"frame\" must be 1 or more (the first frame is 1)");
    e.frame = static_cast<uint64_t>(frame);

    if (line.contains("touch")) {
        OnlyFields(line, {"frame", "touch", "id", "x", "y"});
        const json& phase = line["touch"];
        std::string name = phase.is_string() ? phase.get<std::string>() : std::string();
        if (name == "down") {
            e.kind = Kind::TouchDown;
        } else if (name == "move") {
            e.kind = Kind::TouchMove;
        } else if (name == "up") {
            e.kind = Kind::TouchUp;
        } else if (name == "cancel") {
            e.kind = Kind::TouchCancel;
        } else {
            Fail("\"touch\" must be \"down\", \"move\", \"up\" or \"cancel\"");
        }
        int64_t id = Integer(Field(line, "id"), "id");
        if (id < 0 || id > kMaxFingerId) Fail("\"id\" must be from 0 to " + std::to_string(kMaxFingerId));
        e.id = static_cast<int>(id);
        ReadPosition(line, e, e.kind != Kind::TouchCancel);
    } else if (line.contains("key")) {
        OnlyFields(line, {"frame", "key", "down"});
        const json& name = line["key"];
        if (!name.is_string()) Fail("\"key\" is not a key name");
        e.key = KeyFromName(name.get<std::string>());
        if (e.key == Key::None) Fail("unknown key \"" + name.get<std::string>() + "\"");
        if (e.key == Key::Mouse0 || e.key == Key::Mouse1 || e.key == Key::Mouse2)
            Fail("mouse buttons are \"mouse\" lines, not keys");
        e.kind = Boolean(line, "down") ? Kind::KeyDown : Kind::KeyUp;
    } else if (line.contains("mouse")) {
        const json& action = line["mouse"];
        std::string name = action.is_string() ? action.get<std::string>() : std::string();
        if (name == "move") {
            OnlyFields(line, {"frame", "mouse", "x", "y"});
            e.kind = Kind::MouseMove;
            ReadPosition(line, e, true);
        } else if (name == "down" || name == "up") {
            OnlyFields(line, {"frame", "mouse", "button", "x", "y"});
            e.kind = name == "down" ? Kind::MouseDown : Kind::MouseUp;
            int64_t button = Integer(Field(line, "button"), "button");
            if (button < 0 || button > 2) Fail("\"button\" must be 0 (left), 1 (right) or 2 (middle)");
            e.id = static_cast<int>(button);
            ReadPosition(line, e, false);
        } else {
            Fail("\"mouse\" must be \"move\", \"down\" or \"up\"");
        }
    } else if (line.contains("screen")) {
        OnlyFields(line, {"frame", "screen"});
        const json& size = line["screen"];
        if (!size.is_array() || size.size() != 2) Fail("\"screen\" must be [width, height]");
        int64_t w = Integer(size[0], "screen"), h = Integer(size[1], "screen");
        if (w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide)
            Fail("\"screen\" sides must be from 1 to " + std::to_string(kMaxScreenSide));
        e.kind = Kind::Screen;
        e.width = static_cast<int>(w);
        e.height = static_cast<int>(h);
    } else if (line.contains("focus")) {
        OnlyFields(line, {"frame", "focus"});
        e.kind = Kind::Focus;
        e.focused = Boolean(line, "focus");
    } else if (line.contains("dt")) {
        OnlyFields(line, {"frame", "dt"});
        const json& dt = line["dt"];
        if (!dt.is_number()) Fail("\"dt\" is not a number");
        e.delta = dt.get<double>();
        if (!(e.delta > 0.0) || e.delta > 10.0) Fail("\"dt\" must be more than 0 and at most 10 seconds");
        e.kind = Kind::Delta;
    } else if (line.contains("quit")) {
        OnlyFields(line, {"frame", "quit"});
        if (!Boolean(line, "quit")) Fail("\"quit\" can only be true");
        e.kind = Kind::Quit;
    } else {
        const std::string kinds =
            "one of \"touch\", \"key\", \"mouse\", \"screen\", \"focus\", \"dt\", \"quit\"";
        for (const auto& [name, value] : line.items())
            if (name != "frame") Fail("unknown field \"" + name + "\" (an event is " + kinds + ")");
        Fail("no event: expected " + kinds);
    }
    return e;
}

void InputEvent::Apply(World& world) const {
    Input& input = world.GetInput();
    switch (kind) {
    case Kind::TouchDown:
        input.PushFingerDown(id, position);
        break;
    case Kind::TouchMove:
        input.PushFingerMove(id, position);
        break;
    case Kind::TouchUp:
        input.PushFingerUp(id, position);
        break;
    case Kind::TouchCancel:
        input.PushFingerCancel(id);
        break;
    case Kind::KeyDown:
        input.PushKeyDown(key);
        break;
    case Kind::KeyUp:
        input.PushKeyUp(key);
        break;
    case Kind::MouseMove:
        input.PushMouseMove(position);
        break;
    case Kind::MouseDown:
    case Kind::MouseUp:
        // The pointer moves first, so that the button change happens at the event's position and
        // not at the previous one.
        if (hasPosition) input.PushMouseMove(position);
        input.PushMouseButton(id, kind == Kind::MouseDown);
        break;
    case Kind::Screen:
        Screen::SetSize(width, height);
        break;
    case Kind::Focus:
        if (!focused) {
            // Held input is released on losing focus, before the pause, and the preferences are
            // saved at the same moment. Regaining focus only lifts the pause.
            input.ReleaseAll();
            world.SetPaused(true);
            PlayerPrefs::Save();
        } else {
            world.SetPaused(false);
        }
        break;
    // Neither changes the world here; a caller that wants the frame time or the quit request has
    // to read them from the event.
    case Kind::Delta:
    case Kind::Quit:
        break;
    }
}

} // namespace Tallowmere::Engine
