/*
 * Implements the access layer that lets other code read and write JSON values without including
 * the full library. The readers answer a value of the wrong kind with false, zero, null or an
 * empty text where they can, while the indexed accessors leave kind and range to the caller. The
 * writers replace the value in place, and Append and Member also return the new slot so that a
 * document can be built from the top down.
 */
#include "engine/content/JsonAccess.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Tallowmere::Engine::JsonAccess {

namespace {
// StringOf returns a reference to this, so it needs static lifetime; a local would dangle.
const std::string kEmpty;

std::string Quote(const std::string& text) {
    constexpr size_t kShown = 40;
    // Cut before quoting, so the closing quote survives: a text of 50 bytes shows its first 40,
    // then "..." inside the quotes.
    std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    // Control characters would make the message unreadable.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return "\"" + shown + "\"";
}
} // namespace

bool IsNull(const Json& j) {
    return j.is_null();
}
bool IsBool(const Json& j) {
    return j.is_boolean();
}
bool IsNumber(const Json& j) {
    return j.is_number();
}
bool IsString(const Json& j) {
    return j.is_string();
}
bool IsArray(const Json& j) {
    return j.is_array();
}
bool IsObject(const Json& j) {
    return j.is_object();
}

bool BoolOf(const Json& j) {
    return j.is_boolean() && j.get<bool>();
}

bool ToInt64(const Json& j, int64_t& out) {
    // The library counts unsigned numbers as integers too, so they are excluded here and get their
    // own range check below.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        out = j.get<int64_t>();
        return true;
    }
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT64_MAX)) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // The bounds lie just inside the 64-bit range (about 9.223e18), which keeps the cast
        // defined. 3.0 gives 3; 3.5 and 1e19 are refused.
        if (!std::isfinite(d) || std::floor(d) != d || d < -9.2e18 || d > 9.2e18) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    return false;
}

bool ToDouble(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return std::isfinite(out);
}

const std::string& StringOf(const Json& j) {
    return j.is_string() ? j.get_ref<const std::string&>() : kEmpty;
}

size_t SizeOf(const Json& j) {
    // The library reports size 1 for a plain number or string; here such values count as having no
    // elements.
    return (j.is_array() || j.is_object()) ? j.size() : 0;
}

const Json& ElementAt(const Json& array, size_t index) {
    // The index is not checked; it must be below SizeOf.
    return array.get_ref<const Json::array_t&>()[index];
}

const std::string& MemberKey(const Json& object, size_t index) {
    // An ordered object stores its members in a vector, so stepping to an index takes constant
    // time.
    return (object.get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->first;
}

const Json& MemberValue(const Json& object, size_t index) {
    return (object.get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->second;
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    // A linear search, so looking up many keys in a large object adds up.
    for (const auto& member : object.get_ref<const Json::object_t&>())
        if (member.first == key) return &member.second;
    return nullptr;
}

std::string Describe(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return j.get<bool>() ? "true" : "false";
    case Json::value_t::string:
        return "the string " + Quote(j.get_ref<const std::string&>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: {
        std::string text = j.dump();
        if (text.size() > 40) text = text.substr(0, 40) + "...";
        return "the number " + text;
    }
    case Json::value_t::array:
        return "a list of " + std::to_string(j.size()) + (j.size() == 1 ? " value" : " values");
    case Json::value_t::object:
        return "an object";
    default:
        return "a value of an unsupported kind";
    }
}

void SetNull(Json& j) {
    j = nullptr;
}
void SetBool(Json& j, bool value) {
    j = value;
}
void SetInt(Json& j, int64_t value) {
    j = value;
}
void SetDouble(Json& j, double value) {
    j = value;
}
void SetString(Json& j, std::string_view value) {
    j = std::string(value);
}
void MakeArray(Json& j) {
    j = Json::array();
}
void MakeObject(Json& j) {
    j = Json::object();
}

Json& Append(Json& array) {
    // Any value that is not an array is discarded here, not just null.
    if (!array.is_array()) array = Json::array();
    array.push_back(nullptr);
    // The reference lasts until the next Append to the same array, which may move the elements.
    return array.back();
}

Json& Member(Json& object, std::string_view key) {
    if (!object.is_object()) object = Json::object();
    // A new key starts as null. Adding another member may move the storage and invalidate the
    // returned reference.
    return object[std::string(key)];
}

} // namespace Tallowmere::Engine::JsonAccess
