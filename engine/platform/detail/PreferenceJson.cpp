/*
 * Converts a preference map to a JSON object and back, wrapping each value in a one-entry object
 * whose key names its kind. The tag keeps a whole number 1 and a decimal 1.0 apart after a round
 * trip. Reading is strict: the first entry that doesn't fit throws, so the caller gets a complete
 * map or none.
 */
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

float FloatFromJson(const json& value, const std::string& key) {
    // Whole numbers pass too, so a hand-written {"float": 1} reads as 1.0.
    if (value.is_number()) {
        double d = value.get<double>();
        // Checked before narrowing, because converting a double beyond float's range is undefined.
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
            throw std::invalid_argument("the decimal of \"" + key + "\" is out of range");
        return static_cast<float>(d);
    }
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    throw std::invalid_argument("the value of \"" + key + "\" is not a decimal");
}

int32_t IntFromJson(const json& value, const std::string& key) {
    // The unsigned test comes first because the library also counts unsigned values as integers.
    // Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check. A number
    // with a fraction part, even 5.0, matches neither branch and is refused.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            throw std::invalid_argument("the whole number of \"" + key + "\" does not fit in 32 bits");
        return static_cast<int32_t>(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw std::invalid_argument("the whole number of \"" + key + "\" does not fit in 32 bits");
        return static_cast<int32_t>(v);
    }
    throw std::invalid_argument("the value of \"" + key + "\" is not a whole number");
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

PreferenceMap PreferencesFromJson(const json& values) {
    if (!values.is_object()) throw std::invalid_argument("the values are not an object");
    PreferenceMap out;
    for (const auto& [key, entry] : values.items()) {
        // Exactly one member is required before begin() is read: {} has nothing to read, and
        // {"int": 1, "float": 2} would be ambiguous.
        if (!entry.is_object() || entry.size() != 1)
            throw std::invalid_argument("the entry \"" + key + "\" is not one typed value");
        auto only = entry.begin();
        const std::string& kind = only.key();
        const json& value = only.value();
        if (kind == "int") {
            out.emplace(key, IntFromJson(value, key));
        } else if (kind == "float") {
            out.emplace(key, FloatFromJson(value, key));
        } else if (kind == "string") {
            if (!value.is_string()) throw std::invalid_argument("the value of \"" + key + "\" is not a text");
            out.emplace(key, value.get<std::string>());
        } else {
            throw std::invalid_argument("the entry \"" + key + "\" has the unknown kind \"" + kind + "\"");
        }
    }
    return out;
}

} // namespace Tallowmere::Engine::Detail
