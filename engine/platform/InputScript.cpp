#include "engine/platform/InputScript.h"

#include "engine/platform/detail/PreferenceJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tallowmere::Engine {

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& reason) {
    throw std::invalid_argument(reason);
}

int64_t WholeNumber(const json& v, const char* name, int64_t min, int64_t max) {
    if (!v.is_number_integer()) Fail(std::string("\"") + name + "\" is not a whole number");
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
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

InputScriptHeader InputScriptHeader::FromJsonLine(std::string_view text) {
    json line;
    try {
        line = json::parse(text);
    } catch (const json::parse_error& e) {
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
            if (!value.is_number() || !(value.get<double>() > 0.0) || value.get<double>() > 10.0)
                Fail("\"fixedDt\" must be more than 0 and at most 10 seconds");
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

InputScript InputScript::Parse(std::string_view text, std::string_view name) {
    InputScript script;
    size_t lineNumber = 0;
    size_t start = 0;
    bool seenContent = false;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') {
            if (end == text.size()) break;
            continue;
        }
        try {
            // The first line that says "version" and no frame is the header.
            bool header = !seenContent && line.find("\"frame\"") == std::string_view::npos &&
                          line.find("\"version\"") != std::string_view::npos;
            seenContent = true;
            if (header) {
                script.m_header = InputScriptHeader::FromJsonLine(line);
            } else {
                InputEvent e = InputEvent::FromJsonLine(line);
                if (e.frame < script.m_lastFrame)
                    Fail("frame " + std::to_string(e.frame) + " comes after frame " +
                         std::to_string(script.m_lastFrame) + "; lines must be in frame order");
                script.m_lastFrame = e.frame;
                if (e.kind == InputEvent::Kind::Delta) {
                    if (!script.m_deltas.empty() && script.m_deltas.back().first == e.frame)
                        Fail("frame " + std::to_string(e.frame) + " already has a \"dt\"");
                    script.m_deltas.emplace_back(e.frame, e.delta);
                } else if (e.kind == InputEvent::Kind::Quit) {
                    if (!script.m_quitFrame) script.m_quitFrame = e.frame;
                } else {
                    script.m_events.push_back(e);
                }
            }
        } catch (const std::exception& e) {
            throw std::invalid_argument(std::string(name) + ":" + std::to_string(lineNumber) + ": " +
                                        e.what());
        }
        if (end == text.size()) break;
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::invalid_argument(path + ": cannot be read (" + std::strerror(errno) + ")");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::invalid_argument(path + ": cannot be read");
    return Parse(text.str(), path);
}

std::optional<double> InputScript::DeltaFor(uint64_t frame) const {
    auto it = std::lower_bound(m_deltas.begin(), m_deltas.end(), frame,
                               [](const std::pair<uint64_t, double>& d, uint64_t f) { return d.first < f; });
    if (it == m_deltas.end() || it->first != frame) return std::nullopt;
    return it->second;
}

} // namespace Tallowmere::Engine
