// The arena map as shipped (content/samples/arena/map/arena-map.json), in a phone-sized headless world
// with a preference store of its own: nine arenas on a map screen, the first open; winning one opens
// its neighbours that have enough open neighbours, the screen tells locked, open and won arenas apart
// and shows the level and experience, and the progress survives a restart of the app, or starts as
// authored when the saved store is damaged.

#include "tests/framework/NodeGraph/ArenaMapFixture.h"

#include "engine/content/ContentCheck.h"
#include "engine/ui/Button.h"

#include <fstream>
#include <stdexcept>

using namespace Tallowmere::Engine;
using namespace Tallowmere::NodeGraph;

namespace {

using ArenaMapTest = Tallowmere::Testing::ArenaMapFixture;

TEST_F(ArenaMapTest, TheShippedMapPassesTheContentCheck) {
    const ContentCheckReport report = CheckContent(files, TypeRegistry::Global());
    std::string problems;
    for (const ContentIssue& issue : report.issues)
        problems += issue.ToString() + "\n";
    EXPECT_FALSE(report.HasProblems()) << problems;
    EXPECT_EQ(progress->Nodes.size(), 9u);
}

TEST_F(ArenaMapTest, TheFirstArenaIsOpenAndTheRestLocked) {
    EXPECT_EQ(InState(MapNodeState::Open), "Sandpit");
    EXPECT_EQ(InState(MapNodeState::Won), "");
    EXPECT_EQ(MarkerColor("Sandpit"), view->openColor);
    EXPECT_EQ(MarkerColor("Keep"), view->lockedColor);
    EXPECT_GT(view->PathDotCount(), 12) << "every path is drawn";
    EXPECT_TRUE(view->MarkerOf(Arena("Sandpit"))->GetComponent<Button>()->Interactable());
    EXPECT_FALSE(view->MarkerOf(Arena("Bridge"))->GetComponent<Button>()->Interactable());
    EXPECT_EQ(levels->Thresholds.size(), 10u) << "built from the curve at load";
    EXPECT_EQ(ExperienceText().rfind("Level 1  0 / 20", 0), 0u) << ExperienceText();

    // Only open arenas can be chosen from the map.
    std::vector<std::string> chosen;
    view->OnNodeChosen.Add([&](UnlockableNode* arena) { chosen.push_back(arena->Name()); });
    Tap(ScreenCenter(view->MarkerOf(Arena("Bridge"))));
    Tap(ScreenCenter(view->MarkerOf(Arena("Sandpit"))));
    EXPECT_EQ(chosen, std::vector<std::string>{"Sandpit"});
}

TEST_F(ArenaMapTest, WinningOpensTheNeighboursThatHaveEnoughOpenNeighbours) {
    EXPECT_EQ(progress->NextToPlay(), Arena("Sandpit"));
    std::vector<UnlockableNode*> opened = progress->Win(Arena("Sandpit"));
    EXPECT_EQ(progress->NextToPlay(), Arena("Bridge")) << "the first open arena not won, in map order";
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]->Name(), "Bridge");
    EXPECT_EQ(opened[1]->Name(), "Old Well");
    Step();
    EXPECT_EQ(MarkerColor("Sandpit"), view->wonColor);
    EXPECT_EQ(MarkerColor("Bridge"), view->openColor);
    EXPECT_EQ(view->LabelOf(Arena("Sandpit"))->text, "Sandpit \u2713");

    // The crossroads needs two open neighbours: the bridge and the well are open now.
    levels->AddExperience(250);
    opened = progress->Win(Arena("Bridge"));
    EXPECT_EQ(InState(MapNodeState::Won), "Sandpit, Bridge");
    EXPECT_EQ(InState(MapNodeState::Open), "Old Well, Bog, Crossroads");
    EXPECT_EQ(opened.size(), 2u);
    // The ruins need two open neighbours: the bog and the crossroads are, so winning the bog opens them.
    progress->Win(Arena("Bog"));
    EXPECT_EQ(State("Ruins"), MapNodeState::Open);
    EXPECT_EQ(State("Tower"), MapNodeState::Locked) << "the quarry is still locked";
    Step();
    EXPECT_EQ(ExperienceText().rfind("Level 2  250 / ", 0), 0u) << ExperienceText();

    // A locked arena cannot be won; an arena of no map is wrong use.
    EXPECT_TRUE(progress->Win(Arena("Keep")).empty());
    EXPECT_EQ(State("Keep"), MapNodeState::Locked);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Keep is locked and cannot be won"));
    auto* stray = Create("Stray")->AddComponent<UnlockableNode>();
    stray->IsUnlocked = true;
    EXPECT_THROW(progress->Win(stray), std::invalid_argument);
}

TEST_F(ArenaMapTest, ProgressSurvivesARestart) {
    levels->AddExperience(250);
    progress->Win(Arena("Sandpit"));
    progress->Win(Arena("Bridge"));
    Restart();
    EXPECT_EQ(InState(MapNodeState::Won), "Sandpit, Bridge");
    EXPECT_EQ(InState(MapNodeState::Open), "Old Well, Bog, Crossroads");
    EXPECT_EQ(log.Count(LogLevel::Info, "NodeMapProgress ArenaMap: 2 won, 3 open of 9 places"), 1);
    EXPECT_EQ(levels->Experience, 250);
    EXPECT_EQ(levels->Level, 1);
    EXPECT_EQ(MarkerColor("Bridge"), view->wonColor);
    EXPECT_EQ(MarkerColor("Bog"), view->openColor);
    EXPECT_EQ(MarkerColor("Keep"), view->lockedColor);
}

TEST_F(ArenaMapTest, ADamagedSaveStartsTheMapAsAuthored) {
    progress->Win(Arena("Sandpit"));
    // The whole store damaged: it is set aside and the map starts over.
    host.reset();
    world.reset();
    PlayerPrefs::Close();
    std::ofstream(prefsFolder / "prefs.json", std::ios::trunc) << "{\"ArenaMap.Sandpit\": 2, ";
    log.Clear();
    PlayerPrefs::Open(prefsFolder.Path().string());
    world = std::make_unique<World>();
    host = std::make_unique<Host>(*world);
    host->SetFixedDelta(kFrame);
    Start();
    EXPECT_EQ(InState(MapNodeState::Open), "Sandpit");
    EXPECT_EQ(InState(MapNodeState::Won), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));

    // A value that is no state is skipped with a warning; the rest loads.
    PlayerPrefs::SetInt("ArenaMap.Sandpit", 2);
    PlayerPrefs::SetInt("ArenaMap.Bog", 7);
    PlayerPrefs::SetInt("ArenaMap.Experience", -40);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(State("Sandpit"), MapNodeState::Won);
    EXPECT_EQ(State("Bog"), MapNodeState::Locked);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the saved state of Bog (7) is no map state"));
    EXPECT_EQ(levels->Experience, 0);
}

} // namespace
