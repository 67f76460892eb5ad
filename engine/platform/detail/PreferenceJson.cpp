#include "engine/platform/detail/PreferenceJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tallowmere::Engine::Detail {

using nlohmann::json;

namespace {

json FloatToJson(float value) {
    // JSON numbers can't express these values, so they travel as strings that FloatFromJson
    // recognises.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // A float widens to a double exactly, and the double's text reads back to the same float.
    return static_cast<double>(value);
}

[[noreturn]] void Bad(const char* reason) {
    throw std::invalid_argument(reason);
}

float FloatFromJson(const json& value) {
    if (value.is_number()) {
        double d = value.get<double>();
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
            Bad("its decimal is out of range");
        return static_cast<float>(d);
    }
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    Bad("it is not a decimal");
}

int32_t IntFromJson(const json& value) {
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            Bad("its whole number does not fit in 32 bits");
        return static_cast<int32_t>(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            Bad("its whole number does not fit in 32 bits");
        return static_cast<int32_t>(v);
    }
    Bad("it is not a whole number");
}

// One entry, {"int": 5} and the like; throws std::invalid_argument with what is wrong with it.
PreferenceValue EntryFromJson(const json& entry) {
    if (!entry.is_object() || entry.size() != 1)
        Bad("it is not one typed value ({\"int\": 5}, {\"float\": 0.5} or {\"string\": \"text\"})");
    auto only = entry.begin();
    const std::string& kind = only.key();
    const json& value = only.value();
    if (kind == "int") return IntFromJson(value);
    if (kind == "float") return FloatFromJson(value);
    if (kind == "string") {
        if (!value.is_string()) Bad("it is not a text");
        return value.get<std::string>();
    }
    throw std::invalid_argument("its kind " + QuotedKey(kind) + " is unknown");
}

} // namespace

json PreferencesToJson(const PreferenceMap& values) {
    // Starts as an object so that an empty map gives {}; a default json is null, which
    // PreferencesFromJson rejects.
    json out = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            out[key] = {{"int", *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            out[key] = {{"float", FloatToJson(*f)}};
        } else {
            out[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    return out;
}

PreferenceMap PreferencesFromJson(const json& values, std::vector<DroppedPreference>* dropped) {
    if (!values.is_object()) throw std::invalid_argument("the values are not an object");
    PreferenceMap out;
    for (const auto& [key, entry] : values.items()) {
        try {
            out.emplace(key, EntryFromJson(entry));
        } catch (const std::invalid_argument& e) {
            if (!dropped) throw std::invalid_argument("the entry " + QuotedKey(key) + ": " + e.what());
            dropped->push_back({key, e.what()});
        }
    }
    return out;
}

std::string QuotedKey(std::string_view key) {
    return json(std::string(key)).dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace Tallowmere::Engine::Detail
