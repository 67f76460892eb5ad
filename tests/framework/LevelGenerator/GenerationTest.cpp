// Generation rebuilds or extends a container from the template, and refuses a faulty generator whole;
// GetLevel reads a level back, or a random one from the fall-back intervals.

#include "GeneratorFixture.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/MemoryContentFiles.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <stdexcept>

using namespace Tallowmere::Engine;
using namespace Tallowmere::LevelGeneration;
using Tallowmere::Testing::GeneratorFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class GenerationTest : public GeneratorFixture {
protected:
    // A 2-row, 3-column template: row 0 is x0 x1 x2 (one module in order), row 1 is a wall in column 1.
    LevelTemplate* ThreeLevels() {
        LevelModule* ordered = Module("ordered", {"x0", "x1", "x2"}, false);
        LevelTemplate* recipe = Template(2, 3);
        recipe->templates[0] = {ordered, ordered, ordered};
        recipe->templates[1][1] = Module("wall", {"w"});
        return recipe;
    }
    // Four old levels of three rows: o0 .. o3 on top, the second row only in level 2.
    LevelContainer* FourOldLevels() { return Container(3, {{"o0"}, {"o1"}, {"o2", "p2"}, {"o3"}}); }
};

TEST_F(GenerationTest, ARebuildKeepsTheChosenLevelsFirstThenTheNewOnes) {
    LevelGenerator* generator = Generator(ThreeLevels(), FourOldLevels());
    generator->levelsToKeep = {{2, 2}, {0, 0}};
    generator->GenerateList();
    const Grid& grid = generator->levelContainer->levelObjects;
    ASSERT_EQ(ColumnCount(grid), 5);
    // Fewer template rows than container rows: the used height of the old grid (2) is kept.
    ASSERT_EQ(RowCount(grid), 2);
    EXPECT_THAT(Column(grid, 0), ElementsAre("o2", "p2"));
    EXPECT_THAT(Column(grid, 1), ElementsAre("o0", ""));
    EXPECT_THAT(Column(grid, 2), ElementsAre("x0", ""));
    EXPECT_THAT(Column(grid, 3), ElementsAre("x1", "w"));
    EXPECT_THAT(Column(grid, 4), ElementsAre("x2", ""));
}

TEST_F(GenerationTest, TheDefaultKeepsWhatASmallContainerHas) {
    // The default keeps levels 0 .. 10; a container of three has only those three to keep.
    LevelGenerator* generator = Generator(ThreeLevels(), Container(2, {{"o0"}, {"o1"}, {"o2"}}));
    ASSERT_EQ(generator->levelsToKeep.size(), 1u);
    generator->GenerateList();
    const Grid& grid = generator->levelContainer->levelObjects;
    ASSERT_EQ(ColumnCount(grid), 6);
    EXPECT_THAT(Column(grid, 2), ElementsAre("o2", ""));
    EXPECT_THAT(Column(grid, 3), ElementsAre("x0", ""));
}

TEST_F(GenerationTest, AppendingLeavesTheOldLevelsAsTheyWere) {
    LevelGenerator* generator = Generator(ThreeLevels(), FourOldLevels());
    generator->shouldRecreate = false;
    generator->GenerateList();
    const Grid& grid = generator->levelContainer->levelObjects;
    ASSERT_EQ(ColumnCount(grid), 7);
    EXPECT_THAT(Column(grid, 2), ElementsAre("o2", "p2"));
    EXPECT_THAT(Column(grid, 3), ElementsAre("o3", ""));
    EXPECT_THAT(Column(grid, 5), ElementsAre("x1", "w"));
}

TEST_F(GenerationTest, RepeatingTheTemplateContinuesItsModules) {
    LevelGenerator* generator = Generator(ThreeLevels(), Container(5, {}));
    generator->levelTemplate->templates[0][0]->ClearIndex();
    auto* ordered = static_cast<LevelModule*>(generator->levelTemplate->templates[0][0].Get());
    ordered->segments.push_back({false, Segment("x3")});
    ordered->segments.push_back({true, Segment("r")});
    generator->repeatTime = 2;
    generator->GenerateList();
    const Grid& grid = generator->levelContainer->levelObjects;
    ASSERT_EQ(ColumnCount(grid), 6);
    EXPECT_EQ(Column(grid, 3)[0], "x3");
    EXPECT_EQ(Column(grid, 4)[0], "r");
}

// Each fault, with what the error must name. The container stays as it was.
struct Fault {
    const char* name;
    std::function<void(GenerationTest&, LevelGenerator&)> make;
    const char* mentions;
};

class GenerationFaultTest : public GenerationTest, public ::testing::WithParamInterface<int> {};

const std::vector<Fault>& Faults() {
    static const std::vector<Fault> faults = {
        {"reversed kept levels",
         [](auto&, LevelGenerator& g) {
             g.levelsToKeep = {{0, 1}, {3, 2}};
         },
         "levelsToKeep[1] (3 .. 2) is reversed"},
        {"negative kept levels",
         [](auto&, LevelGenerator& g) {
             g.levelsToKeep = {{-1, 2}};
         },
         "levelsToKeep[0] (-1 .. 2) is out of range"},
        {"negative repeat count", [](auto&, LevelGenerator& g) { g.repeatTime = -2; }, "repeatTime"},
        {"empty module",
         [](GenerationTest& t, LevelGenerator& g) {
             g.levelTemplate->templates[1][2] = t.Module("hollow", {});
         },
         "the module 'hollow' (row 1, column 2 of the level template 'recipe') has no segments"},
        {"segment without a template",
         [](GenerationTest& t, LevelGenerator& g) {
             LevelModule* m = t.Module("holey", {"a", "b"});
             m->segments[1].segmentTemplate = {};
             g.levelTemplate->templates[1][0] = m;
         },
         "segment 1 of the module 'holey'"},
        {"reversed active interval",
         [](auto&, LevelGenerator& g) {
             static_cast<LevelModule*>(g.levelTemplate->templates[1][1].Get())->activeIntervals = {{4, 1}};
         },
         "activeIntervals of the module 'wall'"},
        {"negative weight",
         [](GenerationTest& t, LevelGenerator& g) {
             g.levelTemplate->templates[1][2] =
                 t.Pattern("crooked", {{2, t.Module("a", {"a"})}, {-1, t.Module("b", {"b"})}});
         },
         "module 1 of the pattern 'crooked' (row 1, column 2 of the level template 'recipe') has the "
         "negative weight -1"},
        {"all weights zero",
         [](GenerationTest& t, LevelGenerator& g) {
             g.levelTemplate->templates[1][2] = t.Pattern("flat", {{0, t.Module("a", {"a"})}});
         },
         "the weights of the pattern 'flat'"},
        {"empty module of a pattern",
         [](GenerationTest& t, LevelGenerator& g) {
             g.levelTemplate->templates[1][2] = t.Pattern("wrapper", {{1, t.Module("hollow", {})}});
         },
         "the module 'hollow' (module 0 of the pattern 'wrapper'"},
        {"no template", [](auto&, LevelGenerator& g) { g.levelTemplate = nullptr; }, "has no level template"},
        {"random interval past the levels",
         [](auto&, LevelGenerator& g) {
             g.randomLevelIntervals = {{1, 9}};
         },
         "randomLevelIntervals[0] (1 .. 9) is out of range: the container will hold 7 levels"},
    };
    return faults;
}

TEST_P(GenerationFaultTest, AFaultIsNamedAndTheContainerIsLeftAsItWas) {
    const Fault& fault = Faults()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(fault.name);
    LevelGenerator* generator = Generator(ThreeLevels(), FourOldLevels());
    fault.make(*this, *generator);
    const Grid before = generator->levelContainer->levelObjects;
    try {
        generator->GenerateList();
        FAIL() << "the generation went through";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr(fault.mentions));
    }
    EXPECT_EQ(generator->levelContainer->levelObjects, before);
}

INSTANTIATE_TEST_SUITE_P(Faults, GenerationFaultTest, ::testing::Range(0, static_cast<int>(Faults().size())),
                         [](const auto& info) {
                             std::string name = Faults()[static_cast<size_t>(info.param)].name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(GenerationTest, GetLevelGivesTheNonEmptyCellsOfALevelInRowOrder) {
    LevelGenerator* generator = Generator(ThreeLevels(), Container(4, {{"a", "", "b", "c"}, {"d"}}));
    EXPECT_THAT(Names(*generator->GetLevel(0)), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Names(*generator->GetLevel(1)), ElementsAre("d"));
}

TEST_F(GenerationTest, BeyondTheContainerALevelIsDrawnFromTheFallBackIntervals) {
    LevelGenerator* generator =
        Generator(ThreeLevels(), Container(1, {{"l0"}, {"l1"}, {"l2"}, {"l3"}, {"l4"}}));
    // 1 is listed twice: twice as likely as 3 or 4.
    generator->randomLevelIntervals = {{1, 1}, {3, 4}, {1, 1}};
    std::map<std::string, int> seen;
    for (int i = 0; i < 4000; ++i)
        ++seen[Names(*generator->GetLevel(5 + i % 7))[0]];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen["l1"] / 2000.0, 1.0, 0.1);
    EXPECT_NEAR(seen["l3"] / 1000.0, 1.0, 0.15);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(GenerationTest, ALevelThatCannotBeChosenIsAnErrorAndNone) {
    LevelGenerator* generator = Generator(ThreeLevels(), Container(1, {{"l0"}, {"l1"}}));
    EXPECT_FALSE(generator->GetLevel(2));
    EXPECT_EQ(log.Count(LogLevel::Error, "Random level could not be selected!"), 1);

    // Intervals set past the container (at run time, after generation): a defined error, never a read
    // outside the grid.
    generator->randomLevelIntervals = {{6, 6}};
    EXPECT_FALSE(generator->GetLevel(9));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level 6 is not in the level container (2 levels)."));
    EXPECT_FALSE(generator->GetLevel(-1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level -1 is not in the level container"));
    EXPECT_THROW(generator->levelContainer->GetLevelSegments(2), std::out_of_range);
}

TEST_F(GenerationTest, AtItsStartTheGeneratorLogsLevelOneHundred) {
    auto files = std::make_shared<MemoryContentFiles>();
    files->Add("s/a.json", R"({"template": {"name": "Ramp"}})");
    files->Add("s/b.json", R"({"template": {"name": "Gap"}})");
    ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files));
    LevelGenerator* generator = Generator(ThreeLevels(), Container(2, {{"a", "b"}}));
    generator->randomLevelIntervals = {{0, 0}};
    Step();
    ContentLibrary::SetMain(nullptr);
    ASSERT_GE(log.entries.size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "2 segment objects"));
    EXPECT_EQ(log.Count(LogLevel::Info, "Ramp"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Gap"), 1);
}

} // namespace
