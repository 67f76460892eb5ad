// Modules hand segments out in order, then at random; patterns choose a module by weight among those
// active at the level; a template matrix asks its entries row by row, level by level.

#include "framework/LevelGenerator/ContainerEditorData.h"

#include "GeneratorFixture.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>

using namespace Tallowmere::Engine;
using namespace Tallowmere::LevelGeneration;
using Tallowmere::Testing::GeneratorFixture;
using ::testing::ElementsAre;

namespace {

class LevelEntriesTest : public GeneratorFixture {};

TEST_F(LevelEntriesTest, AModuleWithOneSegmentAlwaysGivesIt) {
    for (bool randomizable : {true, false}) {
        LevelModule* module = Module("one", {"a"}, randomizable);
        module->ClearIndex();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Name(module->GetSegmentTemplate(i)), "a");
    }
    LevelModule* none = Module("none", {});
    EXPECT_FALSE(none->GetSegmentTemplate(0).IsSet());
}

TEST_F(LevelEntriesTest, AModuleGivesItsSegmentsInOrderThenRandomPicksThatNeverRepeat) {
    LevelModule* module = Module("three", {"a", "b", "c"});
    module->ClearIndex();
    EXPECT_EQ(Name(module->GetSegmentTemplate(0)), "a");
    EXPECT_EQ(Name(module->GetSegmentTemplate(0)), "b");
    EXPECT_EQ(Name(module->GetSegmentTemplate(0)), "c");
    std::map<std::string, int> seen;
    std::string previous;
    for (int i = 0; i < 300; ++i) {
        const std::string pick = Name(module->GetSegmentTemplate(0));
        if (i > 0) {
            EXPECT_NE(pick, previous) << "pick " << i;
        }
        previous = pick;
        ++seen[pick];
    }
    EXPECT_EQ(seen.size(), 3u);

    // Clearing starts the ordered hand-out again.
    module->ClearIndex();
    EXPECT_EQ(Name(module->GetSegmentTemplate(0)), "a");
}

TEST_F(LevelEntriesTest, RandomPicksComeFromTheRandomizableSegmentsOrFromAllWhenNoneIs) {
    LevelModule* mixed = Module("mixed", {"a", "b", "c"}, false);
    mixed->segments[1].isRandomizable = true;
    mixed->ClearIndex();
    for (int i = 0; i < 3; ++i)
        mixed->GetSegmentTemplate(0);
    // One randomizable segment: that one every time.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Name(mixed->GetSegmentTemplate(0)), "b");

    LevelModule* fixed = Module("fixed", {"a", "b"}, false);
    fixed->ClearIndex();
    fixed->GetSegmentTemplate(0);
    fixed->GetSegmentTemplate(0);
    std::map<std::string, int> seen;
    for (int i = 0; i < 50; ++i)
        ++seen[Name(fixed->GetSegmentTemplate(0))];
    // Two candidates and never the last one again: they alternate.
    EXPECT_EQ(seen["a"], 25);
    EXPECT_EQ(seen["b"], 25);
}

TEST_F(LevelEntriesTest, APatternChoosesByWeightAmongTheModulesActiveAtTheLevel) {
    LevelModule* light = Module("light", {"l"});
    LevelModule* heavy = Module("heavy", {"h"});
    LevelPattern* pattern = Pattern("weighted", {{1, light}, {3, heavy}});
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i)
        ++seen[Name(pattern->GetSegmentTemplate(0))];
    EXPECT_NEAR(static_cast<double>(seen["h"]) / seen["l"], 3.0, 0.3);

    // A draw of 0 falls on the first module: find a seed whose first draw from 0..3 is 0.
    uint32_t seed = 1;
    for (;; ++seed) {
        Random::InitState(seed);
        if (Random::Range(0, 4) == 0) break;
    }
    Random::InitState(seed);
    EXPECT_EQ(Name(pattern->GetSegmentTemplate(0)), "l");

    // Only the modules active at the level take part.
    heavy->activeIntervals = {{5, 9}};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Name(pattern->GetSegmentTemplate(2)), "l");
    light->activeIntervals = {{0, 1}};
    EXPECT_FALSE(pattern->GetSegmentTemplate(2).IsSet()) << "nothing is active at level 2";
    EXPECT_EQ(Name(pattern->GetSegmentTemplate(7)), "h");
}

TEST_F(LevelEntriesTest, APatternWithNothingToChooseGivesNone) {
    LevelModule* a = Module("a", {"a"});
    EXPECT_FALSE(Pattern("zero", {{0, a}, {0, a}})->GetSegmentTemplate(0).IsSet());
    EXPECT_FALSE(Pattern("empty", {})->GetSegmentTemplate(0).IsSet());
}

TEST_F(LevelEntriesTest, APatternsMissingModuleIsReportedOnClearingAndNeverChosen) {
    LevelModule* a = Module("a", {"a"});
    LevelPattern* pattern = Pattern("gappy", {{5, nullptr}, {1, a}});
    pattern->ClearIndex();
    EXPECT_EQ(log.Count(LogLevel::Error, "Pattern <b>gappy</b> has a missing module!"), 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Name(pattern->GetSegmentTemplate(0)), "a");
}

TEST_F(LevelEntriesTest, TheTemplateMatrixAsksRowByRowAndGoesOnAcrossRepetitions) {
    // One module in the whole first row and in the second row of the first column: row by row, its
    // ordered hand-out goes (0,0), (0,1), (0,2), (1,0), then on into the next repetition.
    LevelModule* ordered = Module("ordered", {"a", "b", "c", "d", "e", "f", "g", "h"}, false);
    LevelModule* wall = Module("wall", {"w"});
    LevelTemplate* recipe = Template(5, 3);
    recipe->templates[0] = {ordered, ordered, ordered};
    recipe->templates[1][0] = ordered;
    recipe->templates[4][2] = wall;

    const Grid matrix = recipe->GetTemplateMatrix(2);
    ASSERT_EQ(RowCount(matrix), 5);
    ASSERT_EQ(ColumnCount(matrix), 6);
    EXPECT_THAT(Column(matrix, 0), ElementsAre("a", "d", "", "", ""));
    EXPECT_THAT(Column(matrix, 1), ElementsAre("b", "", "", "", ""));
    EXPECT_THAT(Column(matrix, 2), ElementsAre("c", "", "", "", "w"));
    EXPECT_THAT(Column(matrix, 3), ElementsAre("e", "h", "", "", ""));
    EXPECT_THAT(Column(matrix, 4), ElementsAre("f", "", "", "", ""));
    EXPECT_THAT(Column(matrix, 5), ElementsAre("g", "", "", "", "w"));

    // Every build clears the entries first: the same matrix again.
    const Grid again = recipe->GetTemplateMatrix(2);
    EXPECT_EQ(Column(again, 3), Column(matrix, 3));

    EXPECT_EQ(ColumnCount(recipe->GetTemplateMatrix(0)), 0);
    EXPECT_EQ(RowCount(recipe->GetTemplateMatrix(-1)), 5);
}

TEST_F(LevelEntriesTest, APatternSeesTheResultColumnAsItsLevel) {
    LevelModule* early = Module("early", {"e"});
    early->activeIntervals = {{0, 2}};
    LevelModule* late = Module("late", {"l"});
    late->activeIntervals = {{3, 5}};
    LevelTemplate* recipe = Template(1, 3);
    recipe->templates[0] = {Pattern("by level", {{1, early}, {1, late}}), nullptr, nullptr};
    const Grid matrix = recipe->GetTemplateMatrix(2);
    EXPECT_THAT(Column(matrix, 0), ElementsAre("e"));
    EXPECT_THAT(Column(matrix, 3), ElementsAre("l"));
}

TEST_F(LevelEntriesTest, TheEditorDictionaryFindsByKeyAndNamesAMissingOne) {
    ContainerEditorData data;
    SegmentEditorData red{Color(1, 0, 0, 1)};
    data.AddDataFor(Segment("a"), red);
    data.AddDataFor(Segment("b"), SegmentEditorData{});
    data.AddDataFor(Segment("a"), SegmentEditorData{Color(0, 0, 1, 1)});
    EXPECT_EQ(data.segmentEditorDict.keys.size(), 2u) << "a second add replaces";
    EXPECT_TRUE(data.HasDataFor(Segment("b")));
    EXPECT_EQ(data.GetDataFor(Segment("a")).guiColor, Color(0, 0, 1, 1));
    try {
        data.GetDataFor(Segment("z"));
        FAIL() << "a missing key throws";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Key s/z.json not found in SerializableDictionary!");
    }
}

} // namespace
