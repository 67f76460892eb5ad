// Every value kind read from content, written back and read again to the same value.

#include "tests/engine/content/ContentFixture.h"

#include "engine/content/ContentPath.h"
#include "engine/content/WriteContext.h"
#include "engine/core/QuaternionMath.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Tallowmere::Testing {
namespace {

// Reads a Kinds component from JSON, writes it out and reads the result again, expecting the same
// values each time. LoadKinds wraps a piece of JSON in a template and returns the component,
// kEverything supplies the values, and ExpectEverything holds the expected results for both the
// first reading and the second. A separate test checks how content paths are normalised or
// refused.
class ValueKindsTest : public ContentFixture {
protected:
    // Takes the members of a JSON object without the outer braces, since they are inserted after
    // "$type" in the component. The file name is the same on each call, so Reset comes between the
    // new text and the load.
    Kinds* LoadKinds(const std::string& fields) {
        Add("kinds.json",
            R"({"template": {"name": "K", "components": [{"$type": "Kinds", )" + fields + "}]}}");
        Reset();
        return InstantiateTemplate("kinds.json")->GetComponent<Kinds>();
    }
};

// Some values use a second spelling on purpose: a curve key as [time, value], a mask that mixes
// layer names with a number, and an effect without "$type".
constexpr const char* kEverything = R"(
    "flag": true, "count": -12, "small": 255, "big": 9000000000000, "ratio": 0.25, "precise": 1e300,
    "text": "héllo ¤", "faction": "Enemy", "key": "F1",
    "v2": [1, 2], "v3": [1.5, -2, 3], "v4": [1, 2, 3, 4], "cell": [-3, 7],
    "rotation": [0, 90, 0], "color": "#FF800080",
    "curve": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": "inf"}, [1, 5]],
    "mask": ["Default", "UI", 9], "tag": "Player", "layer": "UI",
    "list": [3, 1, 2], "tags": ["Player", "Finish"],
    "dictionary": {"b": 2, "a": 1}, "ordered": {"z": {"min": 1}, "y": {"max": 3}},
    "range": {"max": 9},
    "effect": {"$type": "Burn", "perSecond": 4},
    "effects": [{"$type": "Slow", "factor": {"min": 0.1}}, {"strength": 3}],
    "sharedRange": {"min": -1, "max": 1},
    "waypoint": {"label": "gate", "point": [0, 1, 0]},
    "pair": [4, 5])";

// The ASSERT macros need a function that returns void, and a failed one leaves this function but
// not the test that called it.
void ExpectEverything(const Kinds& k) {
    EXPECT_TRUE(k.flag);
    EXPECT_EQ(k.count, -12);
    EXPECT_EQ(k.small, 255);
    EXPECT_EQ(k.big, 9000000000000);
    EXPECT_FLOAT_EQ(k.ratio, 0.25f);
    EXPECT_DOUBLE_EQ(k.precise, 1e300);
    EXPECT_EQ(k.text, "héllo ¤");
    EXPECT_EQ(k.faction, Faction::Enemy);
    EXPECT_EQ(k.key, Key::F1);
    EXPECT_EQ(k.v2, Vector2(1, 2));
    EXPECT_EQ(k.v3, Vector3(1.5f, -2, 3));
    EXPECT_EQ(k.v4, Vector4(1, 2, 3, 4));
    EXPECT_EQ(k.cell, Vector2Int(-3, 7));
    EXPECT_LT(Quat::Angle(k.rotation, Quat::Euler(0, 90, 0)), 0.01f);
    EXPECT_NEAR(k.color.r, 1.0f, 1e-6);
    // In "#FF800080" the pairs stand for red, green, blue and alpha, so green and alpha are both
    // 0x80, which is 128 of 255.
    EXPECT_NEAR(k.color.g, 128.0f / 255.0f, 1e-6);
    EXPECT_NEAR(k.color.a, 128.0f / 255.0f, 1e-6);
    ASSERT_EQ(k.curve.keys.size(), 2u);
    // JSON has no number for infinity, so the tangent is written as the string "inf".
    EXPECT_TRUE(std::isinf(k.curve.keys[0].outTangent));
    EXPECT_EQ(k.curve.keys[1].value, 5.0f);
    // Default is layer 0, UI is layer 5 and 9 is given as a number: 1 + 32 + 512 = 545.
    EXPECT_EQ(k.mask.value, (1u << 0) | (1u << 5) | (1u << 9));
    EXPECT_EQ(k.tag, "Player");
    EXPECT_EQ(k.layer, 5);
    EXPECT_EQ(k.list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(k.tags, (std::vector<std::string>{"Player", "Finish"}));
    EXPECT_EQ(k.dictionary, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    ASSERT_EQ(k.ordered.size(), 2u);
    EXPECT_EQ(k.ordered[0].first, "z") << "file order is kept";
    // {"min": 1} leaves max at its default 1, and {"max": 3} in the next entry leaves min at 0.
    EXPECT_EQ(k.ordered[0].second, (Range{1, 1}));
    EXPECT_EQ(k.ordered[1].second, (Range{0, 3}));
    EXPECT_EQ(k.range, (Range{0, 9})) << "fields not given keep their defaults";
    ASSERT_TRUE(k.effect);
    EXPECT_EQ(k.effect->Describe(), "burn");
    EXPECT_EQ(static_cast<Burn&>(*k.effect).perSecond, 4.0f);
    ASSERT_EQ(k.effects.size(), 2u);
    EXPECT_EQ(k.effects[0]->Describe(), "slow");
    // The missing max comes from Slow's own default of 0.5 and not from the 1 that a plain Range
    // starts with.
    EXPECT_EQ(static_cast<Slow&>(*k.effects[0]).factor, (Range{0.1f, 0.5f}));
    EXPECT_EQ(k.effects[1]->Describe(), "effect") << "without $type, the field's own type";
    EXPECT_EQ(k.effects[1]->strength, 3.0f);
    ASSERT_TRUE(k.sharedRange);
    EXPECT_EQ(*k.sharedRange, (Range{-1, 1}));
    EXPECT_EQ(k.waypoint.label, "gate");
    EXPECT_EQ(k.pair, (std::array<int, 2>{4, 5}));
}

TEST_F(ValueKindsTest, EveryKindIsReadFromContent) {
    Kinds* k = LoadKinds(kEverything);
    ASSERT_TRUE(k);
    ExpectEverything(*k);
}

TEST_F(ValueKindsTest, WrittenValuesReadBackTheSame) {
    Kinds* k = LoadKinds(kEverything);
    ASSERT_TRUE(k);
    const TypeInfo* type = TypeRegistry::Global().Find<Kinds>();
    WriteContext ctx(TypeRegistry::Global(), "kinds.json");
    Json written;
    type->WriteFields(k, written, ctx);
    // Checked before the text is used, so a value that could not be written is reported here and
    // not as a puzzling difference later.
    EXPECT_TRUE(ctx.Issues().empty()) << (ctx.Issues().empty() ? "" : ctx.Issues()[0].ToString());
    // LoadKinds wants bare members, so the first and last character, the braces, are cut off
    // below: {"a":1} becomes "a":1.
    std::string text = written.dump();
    // A component's fields written back are an object of fields; wrap them as a template again.
    Kinds* again = LoadKinds(text.substr(1, text.size() - 2));
    ASSERT_TRUE(again);
    ExpectEverything(*again);
}

TEST_F(ValueKindsTest, DefaultsStayWhenContentGivesNothing) {
    Kinds* k = LoadKinds(R"("count": 1)");
    ASSERT_TRUE(k);
    // A newly constructed Kinds supplies the expected defaults, so the test stays right when a
    // default changes.
    Kinds fresh;
    EXPECT_EQ(k->count, 1);
    EXPECT_EQ(k->text, fresh.text);
    EXPECT_EQ(k->range, fresh.range);
    EXPECT_FALSE(k->effect);
}

TEST(ContentPathTest, PathsNeverLeaveTheRoot) {
    struct Case {
        const char* path;
        const char* normalized; // null: refused
    };
    // ".", doubled slashes and the like are tidied, but "a/../../b.json" is refused because its
    // second ".." climbs above the root. Absolute paths, drive letters, backslashes, control
    // characters, an empty path and a trailing slash are refused as well.
    const Case cases[] = {
        {"a/b.json", "a/b.json"}, {"./a//b.json", "a/b.json"},
        {"../a.json", nullptr},   {"a/../../b.json", nullptr},
        {"/etc/passwd", nullptr}, {"C:/x.json", nullptr},
        {"a\\b.json", nullptr},   {"", nullptr},
        {"a/", nullptr},          {"a/\x01.json", nullptr},
    };
    for (const Case& c : cases) {
        // New for each case, so a message found after a refusal comes from this path and not from
        // an earlier one.
        std::string error;
        auto normalized = ContentPath::Normalize(c.path, error);
        if (c.normalized) {
            ASSERT_TRUE(normalized) << c.path << ": " << error;
            EXPECT_EQ(*normalized, c.normalized);
        } else {
            EXPECT_FALSE(normalized) << c.path;
            EXPECT_FALSE(error.empty());
        }
    }
}

} // namespace
} // namespace Tallowmere::Testing
