#pragma once
// Numbers and vectors as text, without locale: ASCII digits, "-" sign, "." decimal point, no grouping,
// the shortest text that reads back to the same number. Vectors read "(x.xx, y.yy, z.zz)".
//
// Text::Format("Level {0} could not be found", index) replaces {N} by the N-th argument's text.

#include "engine/core/MathTypes.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Tallowmere::Engine::Text {

std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(unsigned value);
std::string ToText(long value);
std::string ToText(long long value);
std::string ToText(unsigned long value);
std::string ToText(unsigned long long value);
std::string ToText(bool value);
std::string ToText(const Vector2& v);
std::string ToText(const Vector3& v);
std::string ToText(const Vector4& v);
std::string ToText(const Quaternion& q);
std::string ToText(const Color& c);
inline std::string ToText(std::string_view s) {
    return std::string(s);
}
inline std::string ToText(const std::string& s) {
    return s;
}
inline std::string ToText(const char* s) {
    return s ? std::string(s) : std::string();
}
inline std::string ToText(char c) {
    return std::string(1, c);
}

// A number with a fixed count of decimals ("F2" style).
std::string Fixed(double value, int decimals);

// Anything with a ToString() member (objects) prints through it.
template <class T>
requires requires(const T& t) {
    t.ToString();
}
std::string ToText(const T& value) {
    return value.ToString();
}
template <class T>
requires requires(const T& t) {
    t->ToString();
} &&(!std::is_same_v<std::decay_t<T>, const char*>)std::string ToText(const T& value) {
    return value ? value->ToString() : std::string("null");
}

// Composite format: "{0}" and "{1}" are replaced by the texts of the arguments; "{{" and "}}" are
// literal braces. An index without an argument stays as written.
std::string FormatTexts(std::string_view format, const std::string* args, size_t count);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatTexts(format, nullptr, 0);
    } else {
        const std::string texts[] = {ToText(args)...};
        return FormatTexts(format, texts, sizeof...(Args));
    }
}

// Concatenation of the texts of all arguments.
template <class... Args>
std::string Concat(const Args&... args) {
    std::string out;
    ((out += ToText(args)), ...);
    return out;
}

// Parses a float written in the format above (no locale); false when the text is not a number.
bool TryParse(std::string_view text, float& value);
bool TryParse(std::string_view text, int& value);

} // namespace Tallowmere::Engine::Text
