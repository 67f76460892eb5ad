#pragma once
// Locale-free conversions between floating-point numbers and text: the shortest text that reads back
// to the same value, fixed decimals, and strict parsing, with the semantics of std::to_chars and
// std::from_chars. They are those functions where the standard library has them for floating point;
// the libc++ of the WebAssembly toolchain has them for integers only, and there an exact fallback on
// printf and strtod (always the "C" locale there) stands in. Call these instead of the std functions
// for float and double.

#include <charconv>
#include <version>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define TALLOWMERE_STD_FLOAT_CHARS 1
#else
#define TALLOWMERE_STD_FLOAT_CHARS 0
#endif

namespace Tallowmere::Engine::FloatChars {

// The shortest text that reads back to `value` ("1.5", "1e+20", "-0.001"); the buffer must hold it.
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
// The same shortest digits, always in scientific notation ("1.5e+00", "1.2345679e+08").
std::to_chars_result ToCharsScientific(char* first, char* last, float value);
std::to_chars_result ToCharsScientific(char* first, char* last, double value);
// `decimals` digits after the point ("3.14").
std::to_chars_result ToCharsFixed(char* first, char* last, double value, int decimals);

// An optional '-', digits with an optional point and exponent, "inf", "infinity" or "nan" (no '+', no
// spaces, no hexadecimal). A value out of range gives std::errc::result_out_of_range and leaves `value`.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

// The fallback itself, built everywhere so that the tests hold it to the standard library's answers.
namespace Fallback {
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToCharsScientific(char* first, char* last, float value);
std::to_chars_result ToCharsScientific(char* first, char* last, double value);
std::to_chars_result ToCharsFixed(char* first, char* last, double value, int decimals);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
} // namespace Fallback

} // namespace Tallowmere::Engine::FloatChars
