#include "engine/core/TextFormat.h"

#include "engine/core/FloatChars.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace Tallowmere::Engine::Text {

namespace {

template <class T>
std::string IntegerText(T value) {
    // The longest 64-bit value takes 20 characters, sign included, so the conversion cannot run
    // out of room. std::to_chars writes no terminating zero, hence the string is built from the
    // end pointer.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// The shortest digits that read back to the same value, written out in plain positional notation:
// to_chars gives them with an exponent ("1.2345679e+08"), and the exponent only says where the point
// goes ("123456790"). Text never holds an exponent.
template <class T>
std::string FloatText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0"; // also for -0
    char buffer[64];
    auto result = FloatChars::ToCharsScientific(buffer, buffer + sizeof(buffer), value);
    std::string_view scientific(buffer, static_cast<size_t>(result.ptr - buffer));
    size_t e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), result.ptr, exponent);

    std::string text;
    if (mantissa.front() == '-') {
        text += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits; // without the point; no trailing zeros, as the shortest form has none
    for (char c : mantissa)
        if (c != '.') digits += c;
    const int count = static_cast<int>(digits.size());
    const int point = exponent + 1; // digits before the decimal point
    if (point <= 0) {
        text += "0.";
        text.append(static_cast<size_t>(-point), '0');
        text += digits;
    } else if (point >= count) {
        text += digits;
        text.append(static_cast<size_t>(point - count), '0');
    } else {
        text.append(digits, 0, static_cast<size_t>(point));
        text += '.';
        text.append(digits, static_cast<size_t>(point));
    }
    return text;
}

} // namespace

std::string ToText(float value) {
    return FloatText(value);
}
std::string ToText(double value) {
    return FloatText(value);
}
std::string ToText(int value) {
    return IntegerText(value);
}
std::string ToText(unsigned value) {
    return IntegerText(value);
}
std::string ToText(long value) {
    return IntegerText(value);
}
std::string ToText(long long value) {
    return IntegerText(value);
}
std::string ToText(unsigned long value) {
    return IntegerText(value);
}
std::string ToText(unsigned long long value) {
    return IntegerText(value);
}
std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string Fixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[128];
    auto result = FloatChars::ToCharsFixed(buffer, buffer + sizeof(buffer), value, decimals);
    if (result.ec != std::errc()) return FloatText(value);
    std::string text(buffer, result.ptr);
    // "-0.00" reads as "0.00".
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string ToText(const Vector2& v) {
    return "(" + Fixed(v.x, 2) + ", " + Fixed(v.y, 2) + ")";
}
std::string ToText(const Vector3& v) {
    return "(" + Fixed(v.x, 2) + ", " + Fixed(v.y, 2) + ", " + Fixed(v.z, 2) + ")";
}
std::string ToText(const Vector4& v) {
    return "(" + Fixed(v.x, 2) + ", " + Fixed(v.y, 2) + ", " + Fixed(v.z, 2) + ", " + Fixed(v.w, 2) + ")";
}
std::string ToText(const Quaternion& q) {
    return "(" + Fixed(q.x, 5) + ", " + Fixed(q.y, 5) + ", " + Fixed(q.z, 5) + ", " + Fixed(q.w, 5) + ")";
}
std::string ToText(const Color& c) {
    return "RGBA(" + Fixed(c.r, 3) + ", " + Fixed(c.g, 3) + ", " + Fixed(c.b, 3) + ", " + Fixed(c.a, 3) + ")";
}

// Copies the format in one pass. Inserted arguments are not scanned again, so braces inside them
// are harmless. With one argument "a", "{0}" gives "a", "{{0}}" gives "{0}", and "{5}" or "{0:F2}"
// stays as written.
std::string FormatTexts(std::string_view format, const std::string* args, size_t count) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            size_t close = format.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inner = format.substr(i + 1, close - i - 1);
                size_t index = 0;
                auto [ptr, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                // The whole text between the braces must be a number. If it is not, just the
                // opening brace is copied and scanning goes on behind it, so a valid placeholder
                // further on is still found.
                if (ec == std::errc() && ptr == inner.data() + inner.size() && !inner.empty() &&
                    index < count) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

bool TryParse(std::string_view text, float& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    if (*begin == '+') ++begin;
    auto [ptr, ec] = FloatChars::FromChars(begin, text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool TryParse(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

} // namespace Tallowmere::Engine::Text
