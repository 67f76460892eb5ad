#include "engine/core/FloatChars.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace Tallowmere::Engine::FloatChars {

namespace {

std::to_chars_result Copy(char* first, char* last, const std::string& text) {
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

std::string Printf(const char* format, int precision, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    return buffer;
}

template <class T>
T Read(const char* text) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

// The fewest significant digits that read back to the value, in scientific notation as printf writes it
// (at least two exponent digits, as std::to_chars does). printf rounds correctly, so the first precision
// that reads back is also the closest such text.
template <class T>
std::string ShortestScientific(T value) {
    const int maxDigits = std::numeric_limits<T>::max_digits10;
    std::string scientific;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        scientific = Printf("%.*e", digits - 1, static_cast<double>(value));
        if (Read<T>(scientific.c_str()) == value) break;
    }
    return scientific;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    return value < 0 ? "-inf" : "inf";
}

template <class T>
std::to_chars_result Scientific(char* first, char* last, T value) {
    if (!std::isfinite(value)) return Copy(first, last, NonFinite(value));
    return Copy(first, last, ShortestScientific(value));
}

// As std::to_chars without a format: the shortest digits, written fixed or in scientific notation,
// whichever is shorter (fixed on a tie).
template <class T>
std::to_chars_result Shortest(char* first, char* last, T value) {
    if (!std::isfinite(value)) return Copy(first, last, NonFinite(value));
    if (value == 0) return Copy(first, last, std::signbit(value) ? "-0" : "0");
    const std::string scientific = ShortestScientific(value);
    const size_t e = scientific.find('e');
    const int digits = static_cast<int>(std::count_if(scientific.begin(), scientific.begin() + e,
                                                      [](char c) { return c >= '0' && c <= '9'; }));
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    const std::string fixed = Printf("%.*f", decimals, static_cast<double>(value));
    return Copy(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

// Whether the text starts as std::from_chars accepts: no leading space or '+'.
bool Acceptable(const char* first, const char* last) {
    if (first == last) return false;
    const char* p = first;
    if (*p == '-') ++p;
    if (p == last) return false;
    if (std::isdigit(static_cast<unsigned char>(*p))) return true;
    if (*p == '.') return p + 1 < last && std::isdigit(static_cast<unsigned char>(p[1]));
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return c == 'i' || c == 'n';
}

// std::from_chars reads no hexadecimal: "0x10" is the number 0 followed by "x10".
const char* DecimalEnd(const char* first, const char* last) {
    const char* p = first + (*first == '-' ? 1 : 0);
    if (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return p + 1;
    return last;
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    if (!Acceptable(first, last)) return {first, std::errc::invalid_argument};
    const std::string text(first, DecimalEnd(first, last));
    char* end = nullptr;
    errno = 0;
    T parsed;
    if constexpr (std::is_same_v<T, float>) {
        parsed = std::strtof(text.c_str(), &end);
    } else {
        parsed = std::strtod(text.c_str(), &end);
    }
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

} // namespace

namespace Fallback {

std::to_chars_result ToChars(char* first, char* last, float value) {
    return Shortest(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
    return Shortest(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    return Scientific(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value) {
    return Scientific(first, last, value);
}
std::to_chars_result ToCharsFixed(char* first, char* last, double value, int decimals) {
    if (!std::isfinite(value)) return Copy(first, last, NonFinite(value));
    return Copy(first, last, Printf("%.*f", decimals, value));
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value);
}

} // namespace Fallback

#if TALLOWMERE_STD_FLOAT_CHARS
std::to_chars_result ToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
std::to_chars_result ToCharsFixed(char* first, char* last, double value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else
std::to_chars_result ToChars(char* first, char* last, float value) {
    return Fallback::ToChars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
    return Fallback::ToChars(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
    return Fallback::ToCharsScientific(first, last, value);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value) {
    return Fallback::ToCharsScientific(first, last, value);
}
std::to_chars_result ToCharsFixed(char* first, char* last, double value, int decimals) {
    return Fallback::ToCharsFixed(first, last, value, decimals);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Fallback::FromChars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Fallback::FromChars(first, last, value);
}

#endif

} // namespace Tallowmere::Engine::FloatChars
