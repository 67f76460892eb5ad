// The float text fallback that the browser build uses (its libc++ has no floating-point to_chars or
// from_chars) must give exactly what the standard library gives here: the engine's texts ("75", "1.5",
// saved preferences written to round-trip) and its parsing may not differ between the two builds.

#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace Tallowmere::Engine;

namespace {

template <class T>
std::string Std(T value) {
    char buffer[128];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

template <class T>
std::string Ours(T value) {
    char buffer[128];
    auto r = FloatChars::Fallback::ToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buffer, r.ptr);
}

// The shortest digits in scientific notation, as the engine's number texts start from.
template <class T>
std::string StdScientific(T value) {
    char buffer[128];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, r.ptr);
}

template <class T>
std::string OursScientific(T value) {
    char buffer[128];
    auto r = FloatChars::Fallback::ToCharsScientific(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buffer, r.ptr);
}

template <class T>
T BitsTo(uint64_t bits) {
    T value;
    if constexpr (sizeof(T) == 4) {
        const uint32_t narrow = static_cast<uint32_t>(bits);
        std::memcpy(&value, &narrow, 4);
    } else {
        std::memcpy(&value, &bits, 8);
    }
    return value;
}

} // namespace

TEST(FloatCharsFallback, ShortestTextIsTheStandardLibrarysForEdgeValues) {
    const float floats[] = {1.0f,     0.1f,        1.5f,    75.0f,       -3.0f,         100.0f,
                            1e7f,     1.234567e7f, 1e-5f,   123456.7f,   3.4028235e38f, 1.17549435e-38f,
                            1.4e-45f, 0.3f,        2.5e-3f, 16777216.0f, -0.0f};
    for (float f : floats) {
        EXPECT_EQ(Ours(f), Std(f)) << "float " << Std(f);
        EXPECT_EQ(OursScientific(f), StdScientific(f)) << "float " << Std(f);
    }
    const double doubles[] = {
        0.1,  1.0 / 3.0, 1e22, 1e23, 5e-324, 1.7976931348623157e308, 123.456, 0.000123, 9007199254740993.0,
        1e15, 1e16,      1e21, 4.35, -2.5e-7};
    for (double d : doubles) {
        EXPECT_EQ(Ours(d), Std(d)) << "double " << Std(d);
        EXPECT_EQ(OursScientific(d), StdScientific(d)) << "double " << Std(d);
    }
}

// Random bit patterns cover every exponent, the tie between fixed and scientific notation included.
TEST(FloatCharsFallback, ShortestTextIsTheStandardLibrarysForRandomValues) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const float f = BitsTo<float>(random());
        if (std::isfinite(f)) {
            ASSERT_EQ(Ours(f), Std(f));
            ASSERT_EQ(OursScientific(f), StdScientific(f));
        }
        const double d = BitsTo<double>(random());
        if (std::isfinite(d)) {
            ASSERT_EQ(Ours(d), Std(d));
            ASSERT_EQ(OursScientific(d), StdScientific(d));
        }
    }
}

TEST(FloatCharsFallback, FixedDecimalsAreTheStandardLibrarys) {
    for (double v : {0.0, 3.14159, -0.004, 2.5, 1e20, 123.455, -7.0}) {
        for (int decimals : {0, 2, 5}) {
            char a[128], b[128];
            auto x = FloatChars::Fallback::ToCharsFixed(a, a + sizeof a, v, decimals);
            auto y = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, decimals);
            EXPECT_EQ(std::string(a, x.ptr), std::string(b, y.ptr)) << v << " to " << decimals;
        }
    }
}

TEST(FloatCharsFallback, ParsingAcceptsAndRefusesWhatTheStandardLibraryDoes) {
    struct Case {
        const char* text;
    };
    const Case cases[] = {{"1.5"},   {"-0.25"},     {"1e3"},  {"2E-2"}, {".5"},    {"5."},
                          {"inf"},   {"-Infinity"}, {"nan"},  {"+1"},   {" 1"},    {"0x10"},
                          {"1e"},    {"abc"},       {""},     {"-"},    {"1e400"}, {"1e-400"},
                          {"12abc"}, {"0.1e+2"},    {"-.e1"}, {"1.5 "}, {"00012"}, {"1e+"}};
    for (const Case& c : cases) {
        const char* end = c.text + std::strlen(c.text);
        double ours = 42.0, theirs = 42.0;
        auto a = FloatChars::Fallback::FromChars(c.text, end, ours);
        auto b = std::from_chars(c.text, end, theirs);
        EXPECT_EQ(a.ec, b.ec) << '"' << c.text << '"';
        EXPECT_EQ(a.ptr - c.text, b.ptr - c.text) << '"' << c.text << '"';
        if (a.ec == std::errc() && !std::isnan(theirs)) {
            EXPECT_EQ(ours, theirs) << '"' << c.text << '"';
        }
        if (a.ec != std::errc()) {
            EXPECT_EQ(ours, 42.0) << "an error leaves the value: \"" << c.text << '"';
        }
        float oursF = 42.0f, theirsF = 42.0f;
        auto af = FloatChars::Fallback::FromChars(c.text, end, oursF);
        auto bf = std::from_chars(c.text, end, theirsF);
        EXPECT_EQ(af.ec, bf.ec) << "float \"" << c.text << '"';
        if (af.ec == std::errc() && !std::isnan(theirsF)) {
            EXPECT_EQ(oursF, theirsF) << '"' << c.text << '"';
        }
    }
}
