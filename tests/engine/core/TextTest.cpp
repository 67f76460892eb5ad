#include "engine/core/TextFormat.h"
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;

namespace {

TEST(TextTest, NumbersWithoutLocaleAndShortestRoundTrip) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{75.0f, "75"},
                 {-3.0f, "-3"},
                 {1.5f, "1.5"},
                 {0.1f, "0.1"},
                 {-0.0f, "0"},
                 // Never an exponent: the probe's "1e+05", "2e+06" and "1e-04".
                 {1e5f, "100000"},
                 {2e6f, "2000000"},
                 {1e-4f, "0.0001"},
                 {1e10f, "10000000000"},
                 {-1.5e-7f, "-0.00000015"},
                 {123456789.0f, "123456790"}, // the shortest digits, then zeros
                 {1e38f, "100000000000000000000000000000000000000"}};
    for (const Case& c : cases)
        EXPECT_EQ(Text::ToText(c.value), c.text);
    EXPECT_EQ(Text::ToText(1e22), "10000000000000000000000");
    EXPECT_EQ(Text::ToText(0.1), "0.1");
    EXPECT_EQ(Text::ToText(1234567), "1234567");
    EXPECT_EQ(Text::ToText(Vector3(1, -2.345f, 0.006f)), "(1.00, -2.35, 0.01)");
    EXPECT_EQ(Text::ToText(Vector3(-0.001f, 0, 0)), "(0.00, 0.00, 0.00)");
}

TEST(TextTest, EveryFloatTextIsPlainDigitsThatReadBackToTheSameFloat) {
    // Powers of ten over the whole range, the extremes, and a spread of bit patterns.
    std::vector<float> values = {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::epsilon()};
    for (int e = -45; e <= 38; ++e)
        values.push_back(std::pow(10.0f, static_cast<float>(e)));
    for (uint32_t bits = 0x00012345u; bits < 0x7f800000u; bits += 0x00f0e1d3u) {
        float f;
        std::memcpy(&f, &bits, sizeof f);
        values.push_back(f);
    }
    for (float v : values) {
        for (float value : {v, -v}) {
            std::string text = Text::ToText(value);
            SCOPED_TRACE(text);
            EXPECT_EQ(text.find_first_not_of("-.0123456789"), std::string::npos);
            float back = 0;
            ASSERT_TRUE(Text::TryParse(text, back));
            EXPECT_EQ(back, value);
        }
    }
}

TEST(TextTest, CompositeFormat) {
    EXPECT_EQ(Text::Format("Level {0} could not be found", 12), "Level 12 could not be found");
    EXPECT_EQ(Text::Format("{1}-{0}-{1}", "a", 2.5f), "2.5-a-2.5");
    // Doubled braces give single ones, and an index without an argument stays in the text as
    // written.
    EXPECT_EQ(Text::Format("{{literal}} {3}", 1), "{literal} {3}");
    EXPECT_EQ(Text::Concat("x=", 3, ", y=", 1.5f), "x=3, y=1.5");
}

TEST(TextTest, Parsing) {
    float f = 0;
    EXPECT_TRUE(Text::TryParse("1.25", f));
    EXPECT_EQ(f, 1.25f);
    EXPECT_FALSE(Text::TryParse("1,25", f));
    int i = 0;
    EXPECT_TRUE(Text::TryParse("-42", i));
    EXPECT_EQ(i, -42);
    // The whole text must be a number; leading digits are not enough.
    EXPECT_FALSE(Text::TryParse("42x", i));
}

namespace Inner {
struct Thing {};
} // namespace Inner

template <class T>
struct Box {};

TEST(TextTest, ShortTypeNames) {
    struct Local {};
    EXPECT_EQ(ShortTypeName(typeid(Inner::Thing)), "Thing");
    EXPECT_EQ(ShortTypeName(typeid(Local)), "Local");
    EXPECT_EQ(ShortTypeName(typeid(Box<Inner::Thing>)), "Box<Thing>");
}

} // namespace
