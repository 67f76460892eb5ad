/*
 * Checks conversion between values and text, where the exact characters matter, and the shortening
 * of type names to their last part.
 */
#include "engine/core/TextFormat.h"
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;

namespace {

TEST(TextTest, NumbersWithoutLocaleAndShortestRoundTrip) {
    struct Case {
        // Negative zero loses its sign, and whole numbers get no decimal point.
        float value;
        const char* text;
    } cases[] = {{75.0f, "75"}, {-3.0f, "-3"}, {1.5f, "1.5"}, {0.1f, "0.1"}, {-0.0f, "0"}, {1e10f, "1e+10"}};
    for (const Case& c : cases)
        EXPECT_EQ(Text::ToText(c.value), c.text);
    EXPECT_EQ(Text::ToText(1234567), "1234567");
    EXPECT_EQ(Text::ToText(Vector3(1, -2.345f, 0.006f)), "(1.00, -2.35, 0.01)");
    // Vectors use two decimals; a component that rounds to zero drops its minus sign.
    EXPECT_EQ(Text::ToText(Vector3(-0.001f, 0, 0)), "(0.00, 0.00, 0.00)");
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
