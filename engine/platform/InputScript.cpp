#include "engine/platform/InputScript.h"

#include "engine/platform/LaunchOptions.h"
#include "engine/platform/detail/PreferenceJson.h"
#include "engine/platform/detail/RegularFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unordered_set>

namespace Tallowmere::Engine {

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& reason) {
    throw std::invalid_argument(reason);
}

// Both bounds are inclusive. A value such as 3.0 is refused, since the parser stores it as a
// float. max must not be negative, because it is cast to unsigned for the first range check.
int64_t WholeNumber(const json& v, const char* name, int64_t min, int64_t max) {
    if (!v.is_number_integer()) Fail(std::string("\"") + name + "\" is not a whole number");
    // A value above INT64_MAX has to be caught before the signed read, which would wrap it:
    // 18446744073709551615 would come out as -1.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(max))
        Fail(std::string("\"") + name + "\" is out of range");
    int64_t n = v.get<int64_t>();
    if (n < min || n > max) Fail(std::string("\"") + name + "\" is out of range");
    return n;
}

} // namespace

std::string InputScriptHeader::ToJsonLine() const {
    nlohmann::ordered_json line;
    line["version"] = kVersion;
    if (seed) line["seed"] = *seed;
    if (width && height) line["screen"] = {*width, *height};
    if (fixedDt) line["fixedDt"] = *fixedDt;
    if (level) line["level"] = *level;
    if (prefs) line["prefs"] = nlohmann::ordered_json::parse(Detail::PreferencesToJson(*prefs).dump());
    // An indent of -1 puts the whole object on one line, as the line-based format requires.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

InputScriptHeader InputScriptHeader::FromJsonLine(std::string_view text) {
    json line;
    try {
        line = json::parse(text);
    } catch (const json::exception& e) {
        // A syntax error, or a number JSON cannot hold (1e999).
        Fail(std::string("not JSON (") + e.what() + ")");
    }
    if (!line.is_object()) Fail("not a JSON object");
    InputScriptHeader h;
    for (const auto& [name, value] : line.items()) {
        if (name == "version") {
            if (WholeNumber(value, "version", 0, 1000000) != kVersion)
                Fail("this is version " + value.dump() + " of the input format; version " +
                     std::to_string(kVersion) + " is read");
        } else if (name == "seed") {
            h.seed = static_cast<uint32_t>(WholeNumber(value, "seed", 0, UINT32_MAX));
        } else if (name == "screen") {
            if (!value.is_array() || value.size() != 2) Fail("\"screen\" must be [width, height]");
            h.width = static_cast<int>(WholeNumber(value[0], "screen", 1, 16384));
            h.height = static_cast<int>(WholeNumber(value[1], "screen", 1, 16384));
        } else if (name == "fixedDt") {
            if (!value.is_number() || !(value.get<double>() >= LaunchOptions::kMinFixedDt) ||
                value.get<double>() > LaunchOptions::kMaxFixedDt)
                Fail("\"fixedDt\" must be from 0.0001 to 1 second");
            h.fixedDt = value.get<double>();
        } else if (name == "level") {
            h.level = static_cast<int>(WholeNumber(value, "level", 0, INT32_MAX));
        } else if (name == "prefs") {
            h.prefs = Detail::PreferencesFromJson(value);
        } else {
            Fail("unknown field \"" + name + "\"");
        }
    }
    if (!line.contains("version")) Fail("a header needs \"version\"");
    return h;
}

// Takes the lines of a file one at a time, in order, and keeps what they say.
class InputScript::Reader {
public:
    explicit Reader(std::string_view name) : m_name(name) {}

    void Line(std::string_view line) {
        ++m_lineNumber;
        try {
            if (line.size() > kMaxLineBytes)
                Fail("the line is longer than " + Detail::DescribeSize(kMaxLineBytes));
            Read(line);
        } catch (const std::exception& e) {
            throw std::invalid_argument(m_name + ":" + std::to_string(m_lineNumber) + ": " + e.what());
        }
    }
    // A line that has not ended yet grew past the limit: refused before it is read on.
    void LineTooLong() {
        ++m_lineNumber;
        throw std::invalid_argument(m_name + ":" + std::to_string(m_lineNumber) +
                                    ": the line is longer than " + Detail::DescribeSize(kMaxLineBytes));
    }
    InputScript Finish() { return std::move(m_script); }

private:
    void Read(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') return;
        // The first line that says "version" and no frame is the header.
        bool header = !m_seenContent && line.find("\"frame\"") == std::string_view::npos &&
                      line.find("\"version\"") != std::string_view::npos;
        m_seenContent = true;
        if (header) {
            m_script.m_header = InputScriptHeader::FromJsonLine(line);
            return;
        }
        InputEvent e = InputEvent::FromJsonLine(line);
        if (e.frame < m_script.m_lastFrame)
            Fail("frame " + std::to_string(e.frame) + " comes after frame " +
                 std::to_string(m_script.m_lastFrame) + "; lines must be in frame order");
        m_script.m_lastFrame = e.frame;
        CountFingers(e);
        if (e.kind == InputEvent::Kind::Delta) {
            if (!m_script.m_deltas.empty() && m_script.m_deltas.back().first == e.frame)
                Fail("frame " + std::to_string(e.frame) + " already has a \"dt\"");
            m_script.m_deltas.emplace_back(e.frame, e.delta);
        } else if (e.kind == InputEvent::Kind::Quit) {
            if (!m_script.m_quitFrame) m_script.m_quitFrame = e.frame;
        } else {
            m_script.m_events.push_back(e);
        }
    }

    void CountFingers(const InputEvent& e) {
        switch (e.kind) {
        case InputEvent::Kind::TouchDown:
            if (m_held.insert(e.id).second && m_held.size() > static_cast<size_t>(kMaxHeldFingers))
                Fail("more than " + std::to_string(kMaxHeldFingers) + " fingers are held at once");
            break;
        case InputEvent::Kind::TouchUp:
        case InputEvent::Kind::TouchCancel:
            m_held.erase(e.id);
            break;
        case InputEvent::Kind::Focus:
            if (!e.focused) m_held.clear(); // losing focus lets go of every finger
            break;
        default:
            break;
        }
    }

    std::string m_name;
    InputScript m_script;
    size_t m_lineNumber = 0;
    bool m_seenContent = false;
    std::unordered_set<int> m_held;
};

InputScript InputScript::Parse(std::string_view text, std::string_view name) {
    Reader reader(name);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        reader.Line(text.substr(start, end - start));
        start = end + 1;
    }
    return reader.Finish();
}

InputScript InputScript::Load(const std::string& path) {
    std::string error;
    Detail::RegularFile file = Detail::RegularFile::Open(path, error);
    if (!file.IsOpen()) throw std::invalid_argument(path + ": " + error);
    Reader reader(path);
    std::string pending; // the start of a line whose end has not been read yet
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        ssize_t n = file.Read(buffer.data(), buffer.size());
        if (n < 0) throw std::invalid_argument(path + ": cannot be read (" + std::strerror(errno) + ")");
        if (n == 0) break;
        std::string_view chunk(buffer.data(), static_cast<size_t>(n));
        size_t start = 0;
        for (size_t end; (end = chunk.find('\n', start)) != std::string_view::npos; start = end + 1) {
            if (pending.empty()) {
                reader.Line(chunk.substr(start, end - start));
            } else {
                pending.append(chunk.substr(start, end - start));
                reader.Line(pending);
                pending.clear();
            }
        }
        pending.append(chunk.substr(start));
        if (pending.size() > kMaxLineBytes) reader.LineTooLong();
    }
    if (!pending.empty()) reader.Line(pending);
    return reader.Finish();
}

std::optional<double> InputScript::DeltaFor(uint64_t frame) const {
    // Finds the first entry whose frame is not below the one asked for, so the match must still be
    // checked: with times for frames 3 and 7, asking for 5 lands on 7 and gives nothing.
    auto it = std::lower_bound(m_deltas.begin(), m_deltas.end(), frame,
                               [](const std::pair<uint64_t, double>& d, uint64_t f) { return d.first < f; });
    if (it == m_deltas.end() || it->first != frame) return std::nullopt;
    return it->second;
}

} // namespace Tallowmere::Engine
