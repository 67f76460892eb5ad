// The level cycle through the game's manager: game start, level changes behind the fade, and the requests
// that must not leave the game with two levels or none.

#include "tests/game/GameFlowFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"

#include <stdexcept>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using namespace Tallowmere::Game;
using Tallowmere::Testing::LevelProbe;

namespace {

// Plays the level cycle frame by frame and checks the game manager, the level list, the fade and
// the probes' journal after each request. CreateGame builds the scene, the first Step runs its
// start, and a request then loads the next level, which is shown once the screen has faded out.
// Whatever the start reads, such as the stored level, has to be set before that first Step. With a
// fade time of 0 a request completes inside its own call; otherwise the test steps frames or calls
// FinishLevelChange before it looks at the result.
class LevelCycleTest : public Tallowmere::Testing::GameFlowFixture {};

// A main-scene component whose level-closed handler fails.
class FailingOnClose final : public LevelBehaviour {
public:
    // The text is what the test later looks for in the error log, which shows that the exception
    // was caught and reported.
    void OnLevelClosed() override { throw std::runtime_error("closing failed"); }
};

TEST_F(LevelCycleTest, TheGameStartsAtTheStoredLevelAndShowsIt) {
    // Has to be stored before the start reads it. Level 5 lies beyond the first group, so the sky
    // check below also covers finding the right group.
    PlayerPrefs::SetInt("Level", 5);
    // Both flags get the opposite of what the start must leave, so the checks after Step cannot
    // pass on values that were there before.
    Physics::reuseCollisionCallbacks = false;
    Physics::autoSyncTransforms = true;
    Scene scene = CreateGame();
    Step();
    EXPECT_TRUE(Physics::reuseCollisionCallbacks) << "the game's physics settings";
    EXPECT_FALSE(Physics::autoSyncTransforms);
    // These settings are static and would otherwise carry over into the tests that follow.
    Physics::ResetSettings();
    EXPECT_EQ(CurrentLevelName(), "L5");
    EXPECT_TRUE(scene.levels->CurrentLevel()->IsActiveInHierarchy());
    EXPECT_EQ(scene.game->ActiveLevel()->gameObject(), scene.levels->CurrentLevel());
    EXPECT_EQ(RenderSettings::Skybox(), skies[1].get()) << "the second group's sky";
    EXPECT_EQ(State(), GameStates::Initialized);
    // The level's components came to life inside the start and heard its one level-initialized event.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"L5:awake", "Main:initialized", "L5:initialized"}));
    EXPECT_TRUE(Analytics::IsInitialized());
}

TEST_F(LevelCycleTest, AStoredLevelOutsideTheCycleWrapsIntoIt) {
    // With ten levels -1 wraps to 9, -10 to 0 and 12 to 2. The negative cases matter because the
    // C++ remainder keeps the sign: -1 % 10 is -1, which is no index.
    const std::pair<int, const char*> cases[] = {{-1, "L9"}, {-10, "L0"}, {12, "L2"}};
    for (auto [stored, level] : cases) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt("Level", stored);
        CreateGame();
        Step();
        EXPECT_EQ(CurrentLevelName(), level);
        EXPECT_FALSE(Application::IsQuitRequested());
        Restart();
    }
}

TEST_F(LevelCycleTest, ALevelChangeClosesFadesAndInitializesTheNewLevelInThatSamePass) {
    Scene scene = CreateGame();
    Step();
    // Drops the entries of the start, so the exact comparison further down sees only the level
    // change.
    LevelProbe::Journal().clear();
    GameObject* first = scene.levels->CurrentLevel();
    // The raw pointer may be used only while the old level exists. The Ref turns false once the
    // object is destroyed and can still be asked then.
    Ref<GameObject> firstRef = first;

    scene.game->NextLevel();
    EXPECT_TRUE(scene.game->IsLevelChangePending());
    EXPECT_EQ(CurrentLevelName(), "L1") << "loaded at once, inactive";
    EXPECT_FALSE(scene.levels->CurrentLevel()->IsActiveSelf());
    EXPECT_TRUE(first->IsActiveInHierarchy()) << "the old level plays on under the fade";
    EXPECT_TRUE(Journal().empty());

    // Six frames end partway through the fade-out, hence an alpha strictly between 0 and 1.
    Step(6);
    EXPECT_GT(scene.fade->Alpha(), 0.0f);
    EXPECT_LT(scene.fade->Alpha(), 1.0f);
    FinishLevelChange();
    EXPECT_FALSE(scene.game->IsLevelChangePending());
    // The old level still hears the initialized event because its destruction is only requested
    // during the pass and carried out later. The new level wakes after the closing events, so it
    // never hears a close meant for its predecessor.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Main:closed", "L0:closed", "L1:awake", "Main:initialized",
                                                   "L0:initialized", "L1:initialized"}));
    EXPECT_GT(scene.fade->Alpha(), 0.9f) << "the fade back in has just begun";
    EXPECT_TRUE(scene.levels->CurrentLevel()->IsActiveInHierarchy());
    EXPECT_EQ(scene.game->ActiveLevel()->gameObject(), scene.levels->CurrentLevel());
    EXPECT_EQ(scene.levels->CurrentLevelIndex(), 1);
    StepSeconds(0.3);
    EXPECT_EQ(scene.fade->Alpha(), 0.0f) << "faded back in";
    EXPECT_FALSE(firstRef) << "the old level is gone";
    // The list is static and outlives each level, so the components of the destroyed level must
    // leave no null entries behind.
    EXPECT_EQ(std::count(LevelBehaviour::_levelObjects.begin(), LevelBehaviour::_levelObjects.end(), nullptr),
              0);
}

TEST_F(LevelCycleTest, TheCycleWrapsFromTheLastLevelToTheFirstAndBack) {
    PlayerPrefs::SetInt("Level", 9);
    // Groups of four and six give indices 0 to 9, so the stored 9 is the last level. Without fade
    // time each request is finished before the next one; otherwise the later ones would be ignored
    // as coming during a change.
    Scene scene = CreateGame({4, 6}, 0.0f);
    Step();
    scene.game->NextLevel();
    EXPECT_EQ(CurrentLevelName(), "L0");
    EXPECT_EQ(RenderSettings::Skybox(), skies[0].get());
    scene.game->PreviousLevel();
    EXPECT_EQ(CurrentLevelName(), "L9");
    scene.game->PreviousLevel();
    EXPECT_EQ(CurrentLevelName(), "L8");
    scene.game->RestartLevel();
    EXPECT_EQ(CurrentLevelName(), "L8");
    scene.game->LoadLevel(4);
    EXPECT_EQ(CurrentLevelName(), "L4");
    // The first group holds 0 to 3, so 4 is the first level under the second sky.
    EXPECT_EQ(RenderSettings::Skybox(), skies[1].get());
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(LevelCycleTest, WithoutFadeTimeTheChangeCompletesInTheFrameOfTheRequest) {
    Scene scene = CreateGame({3}, 0.0f);
    Step();
    GameObject* first = scene.levels->CurrentLevel();
    scene.game->NextLevel();
    EXPECT_FALSE(scene.game->IsLevelChangePending());
    EXPECT_TRUE(scene.levels->CurrentLevel()->IsActiveInHierarchy());
    // Destruction is only marked here, which is why the old pointer may still be read in this
    // frame.
    EXPECT_TRUE(first->IsDestroyRequested());
    EXPECT_EQ(LevelProbe::Count("L1:initialized"), 1);
    EXPECT_EQ(scene.fade->Alpha(), 0.0f) << "out and in within the request";
}

TEST_F(LevelCycleTest, FadesFinishWhileTheTimeScaleIsZero) {
    Scene scene = CreateGame();
    Step();
    // Scaled time stands still from here on; a fade that counted it would never end and the change
    // would stay pending.
    Time::SetTimeScale(0.0f);
    Step();
    scene.game->NextLevel();
    Step(13);
    EXPECT_FALSE(scene.game->IsLevelChangePending()) << "0.2 s of unscaled time";
    EXPECT_EQ(CurrentLevelName(), "L1");
    EXPECT_TRUE(scene.levels->CurrentLevel()->IsActiveInHierarchy());
    // The fade back in needs its own time, so the same number of frames is stepped again.
    Step(13);
    EXPECT_EQ(scene.fade->Alpha(), 0.0f);
}

TEST_F(LevelCycleTest, ARequestWhileALevelChangeIsUnderWayIsIgnored) {
    Scene scene = CreateGame();
    Step();
    scene.game->NextLevel();
    // Three frames leave the fade-out unfinished, so the next three requests all arrive during the
    // change.
    Step(3);
    scene.game->NextLevel();
    scene.game->RestartLevel();
    scene.game->LoadLevel(7);
    EXPECT_EQ(CurrentLevelName(), "L1");
    FinishLevelChange();
    // Leaves time for a request that had been queued rather than dropped to show itself.
    StepSeconds(0.5);
    EXPECT_EQ(CurrentLevelName(), "L1");
    EXPECT_EQ(scene.levels->CurrentLevelIndex(), 1);
    EXPECT_EQ(LevelProbe::Count("L1:awake"), 1) << "one new level, shown once";
    // One pass belongs to the start and one to the single level change.
    EXPECT_EQ(LevelProbe::Count("Main:initialized"), 2);
    int levelsInScene = 0;
    // Searches the whole world instead of asking the level list, so a second active level that the
    // list has lost track of is counted too.
    world->ForEachObject([&](GameObject* o) {
        if (o->IsActiveInHierarchy() && o->GetComponent<Tallowmere::Testing::TestLevel>()) ++levelsInScene;
    });
    EXPECT_EQ(levelsInScene, 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "A level change is under way; the new request is ignored."), 3);

    scene.game->NextLevel(); // once the change is done, requests are heard again
    FinishLevelChange();
    EXPECT_EQ(CurrentLevelName(), "L2");
}

TEST_F(LevelCycleTest, AChangeWhoseFadeWasReplacedIsCompletedByTheNextRequest) {
    Scene scene = CreateGame({4});
    Step();
    scene.game->NextLevel();
    Step(2);
    scene.fade->StartFadeIn(0.1f); // another fade takes the curtain over: the change never hears back
    // Far longer than both fades together: the change is still pending because nothing will finish
    // it, not because it needs more time.
    StepSeconds(1.0);
    EXPECT_TRUE(scene.game->IsLevelChangePending());
    // This one call does two things in order: it completes the stuck change to L1, then begins the
    // change to L2.
    scene.game->NextLevel();
    EXPECT_EQ(LevelProbe::Count("L1:initialized"), 1) << "the waiting level is shown at once";
    FinishLevelChange();
    EXPECT_EQ(CurrentLevelName(), "L2") << "and the request is carried out";
    StepSeconds(0.5);
    int shown = 0;
    world->ForEachObject([&](GameObject* o) {
        if (o->IsActiveInHierarchy() && o->GetComponent<Tallowmere::Testing::TestLevel>()) ++shown;
    });
    EXPECT_EQ(shown, 1);
}

TEST_F(LevelCycleTest, ALevelThatCannotBeLoadedKeepsTheCurrentLevel) {
    Scene scene = CreateGame({3});
    // The template object exists but has no level component, unlike the empty template further
    // down, which refers to no object at all.
    scene.levels->LevelGroups[0].Levels[1] = TemplateRef<LevelBase>(Create("Broken", nullptr, false));
    Step();
    GameObject* first = scene.levels->CurrentLevel();
    LevelProbe::Journal().clear();

    scene.game->NextLevel();
    StepSeconds(1.0);
    EXPECT_FALSE(scene.game->IsLevelChangePending());
    EXPECT_EQ(scene.levels->CurrentLevel(), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    EXPECT_EQ(scene.game->ActiveLevel()->gameObject(), first);
    EXPECT_EQ(scene.levels->CurrentLevelIndex(), 0);
    // The stored level must not move on either, or the next launch would start at the level that
    // cannot be loaded.
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 0);
    EXPECT_EQ(scene.fade->Alpha(), 0.0f) << "no fade to a level that is not there";
    EXPECT_TRUE(Journal().empty()) << "neither closed nor initialized";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Level 1 could not be loaded"));

    // An empty template is a missing level: the game quits, and until then the current level stays.
    scene.levels->LevelGroups[0].Levels[1] = TemplateRef<LevelBase>();
    scene.game->NextLevel();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(scene.game->IsLevelChangePending());
    EXPECT_EQ(scene.levels->CurrentLevel(), first);
    Step();
    EXPECT_TRUE(first->IsActiveInHierarchy());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(LevelCycleTest, AGameWithoutLevelsQuitsWithoutDividingByZero) {
    Log::SetConsoleLevel(LogLevel::Error); // a warning per lookup
    // No groups means a level count of 0, by which an index cannot be wrapped.
    Scene scene = CreateGame({});
    Step();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(scene.levels->CurrentLevel(), nullptr);
    EXPECT_TRUE(Journal().empty()) << "no level is initialized";
    EXPECT_EQ(log.Count(LogLevel::Warning, "Level could not be found. Exiting..."), 1);
    scene.game->NextLevel();
    scene.game->PreviousLevel();
    EXPECT_FALSE(scene.game->IsLevelChangePending());
}

TEST_F(LevelCycleTest, TheLevelReachedIsWhereTheNextLaunchStarts) {
    Scene scene = CreateGame({4, 6}, 0.0f);
    Step();
    scene.game->LoadLevel(7);
    EXPECT_EQ(CurrentLevelName(), "L7");
    Restart(); // killed: only what was made durable survives
    // Nothing is stored by the test itself, so L7 can only come from what the level change saved.
    CreateGame();
    Step();
    EXPECT_EQ(CurrentLevelName(), "L7");
}

TEST_F(LevelCycleTest, APlacedLevelIsPlayedAndReplacedByTheFirstRequest) {
    Scene scene = CreateGame({3}, 0.0f);
    GameObject* placed = Create("Placed");
    placed->AddComponent<LevelProbe>();
    // Assigned before the first Step, so the start finds a level in place and plays that one.
    scene.game->Level = placed->AddComponent<Tallowmere::Testing::TestLevel>();
    Step();
    EXPECT_EQ(scene.game->ActiveLevel(), scene.game->Level.Get());
    EXPECT_EQ(LevelProbe::Count("Placed:initialized"), 1);
    scene.game->NextLevel();
    // The placed level counts as index 0, so the next one is L1 and not L0.
    EXPECT_EQ(CurrentLevelName(), "L1");
    EXPECT_TRUE(placed->IsDestroyRequested()) << "the placed level does not play on beside the new one";
}

TEST_F(LevelCycleTest, WithoutAFadeHandlerTheLevelChangesAtOnce) {
    Scene scene = CreateGame({3});
    // Removed before the start runs. The pointer in scene.fade is dead afterwards and is not used
    // again in this test.
    Object::DestroyImmediate(scene.fade);
    Step();
    scene.game->NextLevel();
    EXPECT_EQ(LevelProbe::Count("L1:initialized"), 1);
    EXPECT_FALSE(scene.game->IsLevelChangePending());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no fade handler"));
}

TEST_F(LevelCycleTest, AThrowingHandlerEndsItsPassButNotTheLevelChange) {
    Scene scene = CreateGame({3});
    // Created after the main scene's probe but before Step brings in L0, so it stands between the
    // two in the order of the pass. The counts below depend on that position.
    Create("Failing")->AddComponent<FailingOnClose>();
    Step();
    scene.game->NextLevel();
    FinishLevelChange();
    EXPECT_EQ(LevelProbe::Count("Main:closed"), 1);
    EXPECT_EQ(LevelProbe::Count("L0:closed"), 0) << "registered after the failing handler: the pass ended";
    EXPECT_EQ(LevelProbe::Count("L1:initialized"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "closing failed"));
    StepSeconds(0.5);
    EXPECT_EQ(scene.fade->Alpha(), 0.0f) << "faded back in";
    // The handler is still there and throws again, so this also shows that a second failing pass
    // does not block the change.
    scene.game->NextLevel();
    FinishLevelChange();
    EXPECT_EQ(CurrentLevelName(), "L2") << "requests are heard again";
    int shown = 0;
    world->ForEachObject([&](GameObject* o) {
        if (o->IsActiveInHierarchy() && o->GetComponent<Tallowmere::Testing::TestLevel>()) ++shown;
    });
    EXPECT_EQ(shown, 1);
}

TEST_F(LevelCycleTest, DebugKeysAskTheGameManager) {
    Scene scene = CreateGame({4, 6}, 0.0f);
    Step();
    struct Case {
        Key key;
        const char* level;
    };
    // Each case starts from the level the one before it reached: 0, 1, 2, back to 1, 1 again by
    // restart, 0, and then 9 by wrapping backwards.
    const Case cases[] = {{Key::KeypadPlus, "L1"}, {Key::KeypadPlus, "L2"}, {Key::KeypadMinus, "L1"},
                          {Key::F4, "L1"},         {Key::F5, "L0"},         {Key::KeypadMinus, "L9"}};
    for (const Case& c : cases) {
        world->GetInput().PushKeyDown(c.key);
        Step();
        // The key is released and a frame stepped so that the next press counts as a new one, even
        // of the same key.
        world->GetInput().PushKeyUp(c.key);
        Step();
        EXPECT_EQ(CurrentLevelName(), c.level) << KeyName(c.key);
    }
    // L1 was entered by the first plus, by the minus from L2 and by F4.
    EXPECT_EQ(LevelProbe::Count("L1:awake"), 3) << "F4 made a fresh copy";

    world->GetInput().PushKeyDown(Key::F2);
    Step();
    EXPECT_TRUE(scene.debug->Invincible);
    world->GetInput().PushKeyUp(Key::F2);
    world->GetInput().PushKeyDown(Key::LeftControl);
    world->GetInput().PushKeyDown(Key::F1);
    Step();
    EXPECT_FALSE(scene.debug->_isDebugMode);
    // Only F1 is released; LeftControl stays down for the rest of the test.
    world->GetInput().PushKeyUp(Key::F1);
    Step();
    world->GetInput().PushKeyDown(Key::KeypadPlus);
    Step();
    EXPECT_EQ(CurrentLevelName(), "L9") << "debug keys are off";
    world->GetInput().PushKeyDown(Key::F12);
    Step();
    EXPECT_TRUE(Application::IsQuitRequested()) << "the exit key always works";
}

TEST_F(LevelCycleTest, ALevelThatCannotBeLoadedIsNamedAsThePlayerWouldSeeIt) {
    PlayerPrefs::SetInt("Level", 2);
    Scene scene = CreateGame({3});
    scene.levels->LevelGroups[0].Levels[0] = TemplateRef<LevelBase>(Create("Broken", nullptr, false));
    Step();
    scene.game->NextLevel(); // past the last level: the first one, which cannot be loaded
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Level 0 could not be loaded"));
    EXPECT_FALSE(log.Contains("Level 3 could not be loaded"));

    // Asked for again and again (a bot taps "next" every frame): said once.
    for (int i = 0; i < 5; ++i) {
        scene.game->NextLevel();
        Step();
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

} // namespace
