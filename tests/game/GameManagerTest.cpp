// The game manager's run state, the decision of a level and the level-end wait, the analytics progression
// events and the saves at level boundaries.

#include "tests/game/GameFlowFixture.h"

#include "game/Game/Economy/UpgradeManager.h"

#include "framework/UpgradeSystem/DefaultUpgrade.h"

#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"

#include <stdexcept>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using namespace Tallowmere::Game;
using Tallowmere::Testing::LevelProbe;

namespace {

// Drives the game manager through whole launches and compares its state with what the level probe
// journals, the log, the recorded analytics events and the stored preferences. A typical test sets
// preferences, creates the scene, steps once to start the game, begins the run and then decides or
// leaves the level. That order matters, since the stored level and coins are read at the start.
// Waits are run with StepSeconds, just short of or just past the three-second level-end wait.
class GameManagerTest : public Tallowmere::Testing::GameFlowFixture {
protected:
    // The game started at level `level` and its run begun.
    Scene Playing(int level = 0) {
        PlayerPrefs::SetInt("Level", level);
        Scene scene = CreateGame();
        Step();
        StartRun();
        return scene;
    }
};

TEST_F(GameManagerTest, TheRunStateFollowsTheLevel) {
    Scene scene = CreateGame();
    Step();
    EXPECT_EQ(State(), GameStates::Initialized);
    // Switched off by hand, so that the check after StartRun() proves that starting the run
    // switches input on.
    scene.input->CanGetInput = false;
    StartRun();
    EXPECT_EQ(State(), GameStates::InRun);
    EXPECT_TRUE(scene.input->CanGetInput);
    EXPECT_EQ(LevelProbe::Count("L0:started"), 1);
    scene.game->FinishLevel(true);
    EXPECT_EQ(State(), GameStates::RunEnding);
    // Called straight after the win, without letting the level-end wait run out: the next level
    // still comes up as Initialized.
    scene.game->NextLevel();
    FinishLevelChange();
    EXPECT_EQ(State(), GameStates::Initialized);

    scene.game->StateChanger(GameStates::RunEnding);
    EXPECT_EQ(State(), GameStates::RunEnding);
    EXPECT_EQ(LevelProbe::Count("L1:started"), 0) << "only InRun starts the run";
    try {
        // A value that must be refused. The error is caught by hand because its message has to
        // quote the parameter's name, and the state must stay as it was.
        scene.game->ChangeState(static_cast<GameStates>(3));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'state'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(State(), GameStates::RunEnding);
}

TEST_F(GameManagerTest, ALevelIsDecidedOnceAndItsResultComesAfterThreeSecondsOfRealTime) {
    Scene scene = Playing();
    scene.game->FinishLevel(true);
    scene.game->FinishLevel(false); // a loss after the win
    EXPECT_EQ(log.Count(LogLevel::Info, "level True"), 1);
    EXPECT_EQ(log.Count("level False"), 0);
    // This event comes within the FinishLevel() call itself, as no frame has run yet. The result
    // event follows only after the wait.
    EXPECT_EQ(LevelProbe::Count("L0:before finished"), 1);
    EXPECT_FALSE(scene.input->CanGetInput);

    Time::SetTimeScale(0.0f); // frozen by something else: the wait counts real time
    // The two steps bracket the three seconds: nothing at 2.9, the result at 2.9 + 0.2 = 3.1.
    StepSeconds(2.9);
    EXPECT_EQ(LevelProbe::Count("L0:finished won"), 0);
    StepSeconds(0.2);
    EXPECT_EQ(LevelProbe::Count("L0:finished won"), 1);
    EXPECT_EQ(LevelProbe::Count("L0:finished lost"), 0);
    EXPECT_EQ(log.Count(LogLevel::Info, "FinishLevel called"), 1);
    EXPECT_EQ(State(), GameStates::RunEnding);
    // The announced result leaves the state at RunEnding, so a late loss is refused too. Four
    // seconds is longer than a full wait, so a second result would have shown up.
    scene.game->FinishLevel(false);
    StepSeconds(4.0);
    EXPECT_EQ(LevelProbe::Count("L0:finished lost"), 0);
}

TEST_F(GameManagerTest, NothingEndsALevelWhileInvincibleOrOutsideTheRun) {
    Scene scene = CreateGame();
    Step();
    scene.game->FinishLevel(true); // not started yet
    StartRun();
    scene.debug->Invincible = true;
    scene.game->FinishLevel(false);
    EXPECT_EQ(State(), GameStates::InRun);
    scene.debug->Invincible = false;
    scene.game->FinishLevel(false);
    EXPECT_EQ(State(), GameStates::RunEnding);
    // The win tried before the start and the loss tried while invincible must not leave a wait
    // behind: only the last call may announce anything, hence one loss and no win.
    StepSeconds(3.1);
    EXPECT_EQ(LevelProbe::Count("L0:finished lost"), 1);
    EXPECT_EQ(LevelProbe::Count("L0:finished won"), 0);
}

TEST_F(GameManagerTest, ProgressionEventsNameTheWorldAndTheStoredLevel) {
    struct Case {
        bool win;
        ProgressionStatus status;
    };
    for (const Case c : {Case{true, ProgressionStatus::Complete}, Case{false, ProgressionStatus::Fail}}) {
        SCOPED_TRACE(c.win);
        // Cleared before the launch, not after it, because "initialize" and the Start event are
        // sent while Playing() runs.
        analytics.events.clear();
        // The default groups hold 4 + 6 = 10 levels, so 13 is past the end and comes round to 13 -
        // 10 = 3.
        Scene scene = Playing(13); // stored as 3
        scene.game->FinishLevel(c.win);
        StepSeconds(3.1);
        std::vector<AnalyticsEvent> progression;
        for (const AnalyticsEvent& e : analytics.events)
            if (e.name == "progression") progression.push_back(e);
        ASSERT_EQ(progression.size(), 2u);
        EXPECT_EQ(progression[0].status, ProgressionStatus::Start);
        EXPECT_EQ(progression[1].status, c.status);
        for (const AnalyticsEvent& e : progression) {
            EXPECT_EQ(e.world, "World");
            EXPECT_EQ(e.level, "3");
        }
        EXPECT_EQ(analytics.events.front().name, "initialize");
        // Restart() is followed by a reset of the static analytics state, so the second case can
        // again expect "initialize" as its first event.
        Restart();
        Analytics::Reset();
    }
}

TEST_F(GameManagerTest, ALevelLeftDuringItsLevelEndWaitNeverAnnouncesItsResult) {
    struct Case {
        float leaveAfter;
        bool next;
    };
    // At 2.9 s the wait ends under the change's fade-out, while the old level is still on screen; the
    // stored level is then already the next one's.
    for (const Case c :
         {Case{0.0f, false}, Case{1.0f, false}, Case{2.7f, false}, Case{2.9f, false}, Case{2.9f, true}}) {
        SCOPED_TRACE(testing::Message() << c.leaveAfter << (c.next ? " next" : " restart"));
        Scene scene = Playing();
        scene.game->FinishLevel(true);
        StepSeconds(c.leaveAfter);
        // A button or a debug key while the result is awaited.
        if (c.next) {
            scene.game->NextLevel();
        } else {
            scene.game->RestartLevel();
        }
        StepSeconds(5.0);
        EXPECT_EQ(LevelProbe::Count("L0:finished won"), 0);
        EXPECT_EQ(analytics.Count(ProgressionStatus::Complete), 0);
        EXPECT_FALSE(scene.game->IsLevelEnding());
        EXPECT_EQ(State(), GameStates::Initialized);
        Restart();
        LevelProbe::Journal().clear();
    }
}

TEST_F(GameManagerTest, ADecisionDuringTheFadeOutIsIgnored) {
    Scene scene = Playing();
    scene.game->NextLevel();
    // Two frames are few enough to stay inside the 0.2 second fade-out, before the level is
    // swapped.
    Step(2);
    EXPECT_EQ(State(), GameStates::InRun) << "the old level still plays under the fade";
    scene.game->FinishLevel(false); // an enemy reaches the player in the last frames
    EXPECT_EQ(log.Count("level False"), 0);
    EXPECT_EQ(LevelProbe::Count("L0:before finished"), 0);
    EXPECT_TRUE(scene.input->CanGetInput);
    // Long enough for the fades and a whole level-end wait, so a loss wrongly accepted above would
    // be announced by now, against L1.
    StepSeconds(5.0);
    EXPECT_EQ(State(), GameStates::Initialized);
    EXPECT_EQ(LevelProbe::Count("L1:finished lost"), 0);
    EXPECT_EQ(analytics.Count(ProgressionStatus::Fail), 0);
}

TEST_F(GameManagerTest, LevelBoundariesSaveTheCoinsAndTheUpgrades) {
    // With no fade time the level changes inside NextLevel(), which lets the test check the stored
    // balance right after the call without a step.
    Scene scene = CreateGame({4, 6}, 0.0f);
    GameObject* upgrades = Create("Upgrades");
    auto* power = upgrades->AddComponent<Tallowmere::UpgradeSystem::DefaultUpgrade>();
    power->UpgradeName = "Power";
    power->Stages.emplace_back().IgnoreRequirements = true;
    auto* category = upgrades->AddComponent<Tallowmere::UpgradeSystem::UpgradeHolder>();
    category->Upgrades = {power};
    upgrades->AddComponent<UpgradeManager>()->UpgradeCategories = {category};
    PlayerPrefs::SetInt("coinAmount", 40);
    PlayerPrefs::Save();
    Step();
    ASSERT_EQ(Coins().Amount(), 40);

    // Level initialized: the balance is durable before the new level's components come to life.
    Coins().SetAmount(55);
    // Starts at -1 so that a hook that never ran cannot pass for a stored amount.
    int storedWhenShown = -1;
    LevelProbe::OnAwake = [&](LevelProbe&) { storedWhenShown = StoredInt("coinAmount"); };
    scene.game->NextLevel();
    EXPECT_EQ(storedWhenShown, 55);
    // The hook captures a local by reference and is static, so it must not outlive this part of
    // the test.
    LevelProbe::OnAwake = nullptr;

    // Level started: the upgrades, then the balance.
    Coins().SetAmount(70);
    PlayerPrefs::SetInt("PowerUpgradeStage", 1); // a stale entry: the upgrade's own stage replaces it
    StartRun();
    EXPECT_EQ(StoredInt("coinAmount"), 70);
    EXPECT_EQ(StoredInt("PowerUpgradeStage"), 0) << "the upgrade's own stage is what is saved";

    // Coins won in the level are durable once the app goes to the background.
    Coins().Earn(30);
    // Pausing stands for going to the background. The balance is 70 + 30 = 100, and the stored
    // level is 1 since NextLevel() left L0.
    world->SetPaused(true);
    EXPECT_EQ(StoredInt("coinAmount"), 100);
    EXPECT_EQ(StoredInt("Level"), 1);
    world->SetPaused(false);
    // A new launch reads everything back from the store, which shows that the values survive the
    // app and not just the objects.
    Restart();
    CreateGame();
    Step();
    EXPECT_EQ(Coins().Amount(), 100);
    EXPECT_EQ(CurrentLevelName(), "L1");
}

TEST_F(GameManagerTest, TheFirstLevelInitializedDoesNotOverwriteTheStoredBalance) {
    PlayerPrefs::SetInt("coinAmount", 250);
    PlayerPrefs::Save();
    // The game manager starts before the holder here, so its first save comes before the load.
    auto* levels = Create("Levels")->AddComponent<LevelManager>();
    levels->LevelGroups = LevelGroups({2});
    Create("Game")->AddComponent<GameManager>();
    CreateCoinHolder();
    Step();
    EXPECT_EQ(Coins().Amount(), 250);
    // A save of the balance before it was loaded would have replaced the 250, so both the live and
    // the stored amount are checked.
    EXPECT_EQ(StoredInt("coinAmount"), 250);
}

} // namespace
