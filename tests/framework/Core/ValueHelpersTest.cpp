// Draining floats, ranges, enum tables, array searches, copies and loop utilities.

#include "framework/Core/Utilities/ArrayOperations.h"
#include "framework/Core/Utilities/DeepCopy.h"
#include "framework/Core/Utilities/DrainingFloat.h"
#include "framework/Core/Utilities/EnumDictionary.h"
#include "framework/Core/Utilities/LoopingUtils.h"
#include "framework/Core/Utilities/MinMaxRange.h"
#include "framework/Core/Utilities/ShallowCopy.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/DataAsset.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "tests/support/WorldFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;
using ::testing::ElementsAre;

namespace {

// --- DrainingFloat ----------------------------------------------------------------------------------------

TEST(DrainingFloatTest, ReportsDrainedOnceOnTheUpdateThatCrossesZero) {
    DrainingFloat value(2.0f);
    int raised = 0;
    value.OnJustDrained.AddListener([&] { ++raised; });
    struct Step {
        bool justDrained, isDrained;
    };
    const Step steps[] = {{false, false}, {false, false}, {false, false},
                          {true, true},   {false, true},  {false, true}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        value.Update(0.5f);
        EXPECT_EQ(value.JustDrained(), steps[i].justDrained) << "update " << i + 1;
        EXPECT_EQ(value.IsDrained(), steps[i].isDrained) << "update " << i + 1;
    }
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(value.Current, -1.0f) << "a drained value keeps falling until refilled";
    value.SetToMax();
    value.Update(0.5f);
    EXPECT_FALSE(value.IsDrained());
}

TEST(DrainingFloatTest, ALoopingValueRefillsToMaxDroppingTheOvershoot) {
    DrainingFloat value(1.0f, 1.0f, true);
    int raised = 0;
    value.OnJustDrained.AddListener([&] { ++raised; });
    value.Update(1.5f);
    EXPECT_TRUE(value.JustDrained());
    EXPECT_FALSE(value.IsDrained());
    EXPECT_FLOAT_EQ(value.Current, 1.0f);
    value.Update(1.0f);
    EXPECT_EQ(raised, 2);
}

TEST(DrainingFloatTest, RatiosAndClampedChanges) {
    struct Case {
        float max, current, change, expected;
    };
    for (const Case& c : {Case{3, 2, 5, 3}, Case{3, 2, -5, 0}, Case{3, 2, 0.5f, 2.5f}}) {
        DrainingFloat value(c.max, c.current, false);
        value.ClampedChange(c.change);
        EXPECT_FLOAT_EQ(value.Current, c.expected) << c.change;
    }
    DrainingFloat quarter(4.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(quarter.Ratio(), 0.25f);
    EXPECT_FLOAT_EQ(quarter.RatioTillDrain(), 0.75f);
    DrainingFloat empty(0.0f);
    EXPECT_FLOAT_EQ(empty.Ratio(), 0.0f) << "no division by a Max of 0";
    EXPECT_FLOAT_EQ(empty.RatioTillDrain(), 1.0f);
}

// --- MinMaxRange ------------------------------------------------------------------------------------------

TEST(MinMaxRangeTest, SizesRatiosAndShifts) {
    MinMaxRange range(2, 6, 4);
    EXPECT_FLOAT_EQ(range.Size(), 4);
    EXPECT_FLOAT_EQ(range.Remaining(), 2);
    EXPECT_FLOAT_EQ(range.Ratio(), 1) << "Current is not offset by Min";
    EXPECT_FLOAT_EQ(range.ClampedCurrent(), 4);
    range.Shift(1);
    EXPECT_FLOAT_EQ(range.Min, 3);
    EXPECT_FLOAT_EQ(range.Max, 7);
    EXPECT_FLOAT_EQ(range.Current, 4);
    EXPECT_FLOAT_EQ(MinMaxRange(2, 6, 9).ClampedCurrent(), 6);
    EXPECT_FLOAT_EQ(MinMaxRange(2, 6).Current, 0);
    EXPECT_FLOAT_EQ(MinMaxRange(5, 5, 3).Ratio(), 0) << "an empty range divides by nothing";
    MinMaxRange speeds(1.5f, 2.5f);
    for (int i = 0; i < 50; ++i) {
        float r = speeds.RandomInBetween();
        EXPECT_GE(r, 1.5f);
        EXPECT_LE(r, 2.5f);
    }
}

// --- EnumDictionary and DeepCopy, with registered test types ----------------------------------------------

enum class Element { Fire = 0, Ice = 1, Storm = 2 };

struct Bonus {
    virtual ~Bonus() = default;
    int amount = 0;
    static void Reflect(TypeBuilder<Bonus>& t) { t.Field("amount", &Bonus::amount); }
};
struct CritBonus final : Bonus {
    float chance = 0.0f;
    static void Reflect(TypeBuilder<CritBonus>& t) { t.Field("chance", &CritBonus::chance); }
};
class LootTable final : public DataAsset {
public:
    std::string title;
    static void Reflect(TypeBuilder<LootTable>& t) { t.Field("title", &LootTable::title); }
};
struct Drop {
    std::string name;
    std::vector<int> weights;
    std::unique_ptr<Bonus> bonus;
    Ref<LootTable> table;
    static void Reflect(TypeBuilder<Drop>& t) {
        t.Field("name", &Drop::name);
        t.Field("weights", &Drop::weights);
        t.Field("bonus", &Drop::bonus);
        t.Field("table", &Drop::table);
    }
};
struct Unregistered {
    int value = 0;
};

using ElementColors = EnumDictionary<Element, float>;

class EnumTableAsset final : public DataAsset {
public:
    ElementColors values;
    static void Reflect(TypeBuilder<EnumTableAsset>& t) { t.Field("values", &EnumTableAsset::values); }
};

class RegisteredTypesTest : public WorldFixture {
protected:
    RegisteredTypesTest() {
        TypeRegistry& types = TypeRegistry::Global();
        types.RegisterEnum<Element>(
            "Element", {{"Fire", Element::Fire}, {"Ice", Element::Ice}, {"Storm", Element::Storm}});
        types.Register<ElementColors>("ElementValues");
        types.Register<Bonus>();
        types.Register<CritBonus, Bonus>();
        types.Register<LootTable, DataAsset>();
        types.Register<Drop>();
        types.Register<EnumTableAsset, DataAsset>();
    }
};

TEST_F(RegisteredTypesTest, AnEnumTableHasAnEntryPerKey) {
    ElementColors table;
    EXPECT_EQ(table.Values.size(), 3u) << "sized to the registered enumeration";
    table[Element::Ice] = 2.5f;
    EXPECT_FLOAT_EQ(table.Values[1], 2.5f);
    EXPECT_EQ(table.EnumType, Element::Fire);
    EXPECT_THROW(table[static_cast<Element>(7)], std::out_of_range);
    EXPECT_THROW(table[static_cast<Element>(-1)], std::out_of_range);
}

TEST_F(RegisteredTypesTest, AnEnumTableLoadedShortGrowsKeepingItsEntries) {
    auto files = std::make_shared<MemoryContentFiles>();
    files->Add(
        "short.json",
        R"({"asset": {"$type": "EnumTableAsset", "values": {"Values": [4, 5], "EnumType": "Storm"}}})");
    files->Add("long.json",
               R"({"asset": {"$type": "EnumTableAsset", "values": {"Values": [1, 2, 3, 4, 5]}}})");
    auto library = std::make_shared<ContentLibrary>(files); // keeps the assets while the test reads them
    ContentLibrary::SetMain(library);
    auto* shortTable = LoadAsset<EnumTableAsset>("short.json");
    auto* longTable = LoadAsset<EnumTableAsset>("long.json");
    ContentLibrary::SetMain(nullptr);
    ASSERT_NE(shortTable, nullptr);
    EXPECT_THAT(shortTable->values.Values, ElementsAre(4.0f, 5.0f, 0.0f));
    EXPECT_EQ(shortTable->values.EnumType, Element::Storm);
    EXPECT_EQ(longTable->values.Values.size(), 5u) << "never shrinks";
}

TEST_F(RegisteredTypesTest, DeepCopyCopiesRecordsListsAndOwnedValuesAndSharesAssets) {
    LootTable table;
    std::vector<Drop> drops(2);
    drops[0].name = "gem";
    drops[0].weights = {1, 2};
    auto crit = std::make_unique<CritBonus>();
    crit->amount = 3;
    crit->chance = 0.25f;
    drops[0].bonus = std::move(crit);
    drops[0].table = &table;
    drops[1].name = "coin";

    std::vector<Drop> copy = DeepCopy::DeepCopyList(drops);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].name, "gem");
    EXPECT_THAT(copy[0].weights, ElementsAre(1, 2));
    ASSERT_NE(copy[0].bonus, nullptr);
    EXPECT_NE(copy[0].bonus.get(), drops[0].bonus.get()) << "owned values are copied";
    auto* copiedCrit = dynamic_cast<CritBonus*>(copy[0].bonus.get());
    ASSERT_NE(copiedCrit, nullptr) << "as their own type";
    EXPECT_FLOAT_EQ(copiedCrit->chance, 0.25f);
    EXPECT_EQ(copy[0].table.Get(), &table) << "data assets are shared";
    copy[0].weights.push_back(9);
    EXPECT_EQ(drops[0].weights.size(), 2u);
    EXPECT_EQ(copy[1].bonus, nullptr);

    table.title = "chest";
    std::unique_ptr<LootTable> cloned = DeepCopy::DeepCopyList(table);
    EXPECT_EQ(cloned->title, "chest");
    EXPECT_NE(cloned.get(), &table);

    EXPECT_THROW(DeepCopy::DeepCopyList(std::vector<Unregistered>(1)), std::invalid_argument);
}

// --- ShallowCopy ------------------------------------------------------------------------------------------

struct Stats {
    int health = 0;
    std::shared_ptr<int> shared;
    std::vector<int> levels;
};
struct BoostedStats : Stats {
    int boost = 7;
};

TEST(ShallowCopyTest, CopiesTheSourcesMembersAndSharesWhatTheyPointAt) {
    Stats source{10, std::make_shared<int>(4), {1, 2}};
    BoostedStats copy = ShallowCopy::GetShallowCopy<BoostedStats>(source);
    EXPECT_EQ(copy.health, 10);
    EXPECT_EQ(copy.shared.get(), source.shared.get());
    EXPECT_THAT(copy.levels, ElementsAre(1, 2));
    EXPECT_EQ(copy.boost, 7) << "the target's own members keep their values";

    BoostedStats existing;
    existing.boost = 3;
    BoostedStats& same = ShallowCopy::GetShallowCopyNonAlloc(source, existing);
    EXPECT_EQ(&same, &existing);
    EXPECT_EQ(existing.health, 10);
    EXPECT_EQ(existing.boost, 3);
}

// --- ArrayOperations --------------------------------------------------------------------------------------

TEST(ArrayOperationsTest, SearchesInOrder) {
    const std::vector<int> values = {4, 7, 10, 7, 3};
    auto even = [](int v) { return v % 2 == 0; };
    auto big = [](int v) { return v > 100; };
    EXPECT_EQ(ArrayOperations::Find(values, even), 4);
    EXPECT_EQ(ArrayOperations::Find(values, big), 0) << "the empty value";
    EXPECT_THAT(ArrayOperations::FindAll(values, even), ElementsAre(4, 10));
    EXPECT_TRUE(ArrayOperations::Exists(values, even));
    EXPECT_FALSE(ArrayOperations::Exists(values, big));
    EXPECT_EQ(ArrayOperations::IndexOf(values, 7), 1);
    EXPECT_EQ(ArrayOperations::IndexOf(values, 8), -1);
    EXPECT_EQ(ArrayOperations::IndexOf(values, [](int v) { return v < 5 && v != 4; }), 4);

    const std::array<std::string, 2> names = {"minion", "boss"};
    EXPECT_EQ(ArrayOperations::IndexOf(names, "boss"), 1);
    int* none = ArrayOperations::Find(std::vector<int*>{nullptr}, [](int* p) { return p != nullptr; });
    EXPECT_EQ(none, nullptr);

    for (int i = 0; i < 20; ++i)
        EXPECT_THAT(ArrayOperations::GetRandom(values), ::testing::AnyOf(3, 4, 7, 10));
    EXPECT_THROW(ArrayOperations::GetRandom(std::vector<int>{}), std::out_of_range);
}

// --- LoopingUtils -----------------------------------------------------------------------------------------

class LoopingUtilsTest : public WorldFixture {};

TEST_F(LoopingUtilsTest, ChildrenAtALevelComeDepthFirstInChildOrder) {
    Transform* root = Create("Root")->transform();
    Transform* a = Create("A", root)->transform();
    Transform* b = Create("B", root)->transform();
    Transform* a1 = Create("A1", a)->transform();
    Transform* a2 = Create("A2", a)->transform();
    Transform* b1 = Create("B1", b)->transform();
    Create("A1x", a1);
    EXPECT_THAT(LoopingUtils::GetChildrenAtLevel(root, 0), ElementsAre(root));
    EXPECT_THAT(LoopingUtils::GetChildrenAtLevel(root, 1), ElementsAre(a, b));
    EXPECT_THAT(LoopingUtils::GetChildrenAtLevel(root, 2), ElementsAre(a1, a2, b1));
    EXPECT_TRUE(LoopingUtils::GetChildrenAtLevel(root, 5).empty());
    EXPECT_TRUE(LoopingUtils::GetChildrenAtLevel(root, -1).empty());
    EXPECT_TRUE(LoopingUtils::GetChildrenAtLevel(nullptr, 1).empty());

    a->SetPosition({1, 2, 3});
    std::vector<Transform*> row = {a, b};
    LoopingUtils::MoveAllX(row, 2.5f);
    EXPECT_EQ(a->Position(), Vector3(3.5f, 2, 3));
    EXPECT_EQ(b->Position(), Vector3(2.5f, 0, 0));
    EXPECT_EQ(a1->Position(), Vector3(3.5f, 2, 3)) << "children move with their parent";
}

TEST(LoopingUtilsScaleTest, ScaleXFloorsTheScaledX) {
    struct Case {
        int x;
        float scale;
        int expected;
    };
    for (const Case& c : {Case{5, 0.5f, 2}, Case{-5, 0.5f, -3}, Case{10, 0.7f, 7}, Case{3, 2.0f, 6}}) {
        EXPECT_EQ(LoopingUtils::ScaleX(Vector2Int(c.x, 4), c.scale), Vector2Int(c.expected, 4))
            << c.x << " x " << c.scale;
        EXPECT_EQ(LoopingUtils::ScaleX(Vector3Int(c.x, 4, 5), c.scale), Vector3Int(c.expected, 4, 5));
    }
    BoundsInt bounds{{5, 1, 2}, {9, 3, 4}};
    EXPECT_EQ(LoopingUtils::ScaleX(bounds, 0.5f), (BoundsInt{{2, 1, 2}, {4, 3, 4}}));
}

} // namespace
