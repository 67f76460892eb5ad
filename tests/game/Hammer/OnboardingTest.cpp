// The onboarding in the arena of HammerFixture: the hammer-shot prompt driven by real throws and catches,
// its arrow, completion, the count messages, the shoot-here arrow, the release-to-shoot tutorial and the
// references an author may forget.

#include "tests/game/Hammer/HammerFixture.h"

#include "game/Game/Onboarding/HammerShotOnboarding.h"
#include "game/Game/Onboarding/ObjectTracker.h"
#include "game/Game/Onboarding/ObjectTrackerUI.h"
#include "game/Game/Onboarding/ShootHereArrow.h"
#include "game/Game/Onboarding/ToggleOnboardingObject.h"
#include "game/Game/Onboarding/Tutorial2Manager.h"
#include "game/Game/Onboarding/TutorialManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <string>
#include <vector>

using namespace Tallowmere;
using namespace Tallowmere::Engine;
using Game::HammerShotOnboarding;

namespace {

// Plays the onboarding pieces against throws, catches, touches and level events, and checks
// visibility, time scale and logged messages. The hammer-shot tests either throw through the
// input, when flight matters, or raise the player's events directly, when only the count of
// hammers in hand matters. That count starts at two, and the prompt is due once it has stood at
// one for half a second. The derived fixtures add the shoot-here arrow and the release tutorial to
// the same arena. Pieces have to be added before Begin(), so that they hear the start of the
// level.
class OnboardingTest : public Tallowmere::Testing::HammerFixture {
protected:
    static constexpr Vector2 kFree{100.0f, 150.0f};
    static inline const Vector3 kArrowOffset{0.0f, 0.5f, 0.0f};

    // The hammer-shot onboarding of a tutorial level: a prompt text, a world arrow with its renderer,
    // both switched only by the onboarding. Built inactive and switched on, as a level's objects are.
    void AddHammerShotOnboarding() {
        GameObject* holder = Create("Onboarding", arena->transform(), false);
        promptText = Create("Shoot the hammer", holder->transform());
        prompt = Create("Prompt", holder->transform())->AddComponent<Game::ToggleOnboardingObject>();
        prompt->_targetObject = promptText;
        // Keeps the start of the level from switching the prompt on; the onboarding alone decides
        // when it shows. The arrow below is set the same way.
        prompt->_startOnLevelStarted = false;
        GameObject* arrowObject = Create("Arrow", holder->transform());
        arrowRenderer = arrowObject->AddComponent<MeshRenderer>();
        arrow = arrowObject->AddComponent<Game::ObjectTracker>();
        arrow->_renderer = arrowRenderer;
        arrow->_trackingOffset = kArrowOffset;
        arrow->_startOnLevelStarted = false;
        onboarding = holder->AddComponent<HammerShotOnboarding>();
        onboarding->TargetPlayer = player;
        onboarding->_toggleUI = prompt;
        onboarding->_arrow = arrow;
        // The references are in place before the objects wake, so the pieces can switch their
        // targets off at creation without reporting one as missing.
        holder->SetActive(true);
    }

    // Shown needs both the text and the arrow on, and hidden needs both off. The two are not
    // opposites: with one half on, both return false, so a half-switched prompt fails either
    // check.
    bool PromptShown() const { return promptText->IsActiveInHierarchy() && arrowRenderer->IsEnabled(); }
    bool PromptHidden() const { return !promptText->IsActiveInHierarchy() && !arrowRenderer->IsEnabled(); }
    GameObject* HammerObject(int rig) const { return rigs[rig].hammer->gameObject(); }

    // Frames until the prompt shows, at most `frames`; -1 when it does not.
    int FramesUntilPrompt(int frames) {
        // Counts from 1 and looks after each step, so the result is the number of frames that ran.
        // The -1 for no prompt fails the tests that assert a result of at least 0.
        for (int i = 1; i <= frames; ++i) {
            Step();
            if (PromptShown()) return i;
        }
        return -1;
    }

    HammerShotOnboarding* onboarding = nullptr;
    Game::ToggleOnboardingObject* prompt = nullptr;
    GameObject* promptText = nullptr;
    Game::ObjectTracker* arrow = nullptr;
    MeshRenderer* arrowRenderer = nullptr;
};

TEST_F(OnboardingTest, OneHammerInTheAirForHalfASecondShowsThePromptAndTheSecondThrowHidesIt) {
    AddHammerShotOnboarding();
    Begin();
    EXPECT_TRUE(PromptHidden()) << "off from its creation";
    Tap(kFree); // the throw is in the frame of the release
    // With both hammers in hand the first throw comes from rig 1 and the next from rig 0; the
    // tests rely on that order.
    ASSERT_TRUE(rigs[1].thrower->HasThrown());
    EXPECT_EQ(onboarding->_hammersCount, 1);
    // 0.5 s are 30 frames, and the frame of the release inside Tap was already the first of them,
    // which leaves 29.
    const int frames = FramesUntilPrompt(60);
    // 0.5 s at 60 frames a second, counted from the frame of the throw.
    EXPECT_NEAR(frames, 29, 1) << "half a second of game time";
    EXPECT_FLOAT_EQ(TimeScale(), HammerShotOnboarding::kPromptTimeScale);
    EXPECT_EQ(arrow->TargetObject.Get(), HammerObject(1));
    // One more frame, so that the arrow is measured after it has followed the flying hammer.
    Step();
    const Vector3 expected = HammerObject(1)->transform()->Position() + kArrowOffset;
    EXPECT_NEAR(Vec::Distance(arrow->transform()->Position(), expected), 0.0f, 1e-4f)
        << "it follows the hammer";

    // A finger that goes down only aims. The count stays at one until the release throws the
    // second hammer and takes it to zero.
    Down(kFree);
    EXPECT_TRUE(PromptShown()) << "aiming the second hammer keeps it";
    Up(kFree);
    ASSERT_TRUE(rigs[0].thrower->HasThrown());
    EXPECT_EQ(onboarding->_hammersCount, 0);
    EXPECT_TRUE(PromptHidden()) << "hidden in the frame of the second throw";
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(onboarding->_tutorialComplete) << "a hidden prompt comes back with the next lone hammer";
}

TEST_F(OnboardingTest, AHammerCaughtBeforeHalfASecondShowsNothingAndTheClockStartsAgain) {
    AddHammerShotOnboarding();
    Begin();
    // Raises the event alone: the onboarding counts from the player's events, so no hammer has to
    // fly and the frames can be counted exactly.
    player->HammerThrown.Raise(HammerObject(1));
    // 20 frames are a third of a second, short of the half second.
    Step(20);
    player->HammerCaught.Raise();
    Step(60);
    EXPECT_TRUE(PromptHidden());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    player->HammerThrown.Raise(HammerObject(1));
    // The event is raised between frames, so the full 30 frames follow. A clock that had kept its
    // first 20 frames would show the prompt after about 10.
    EXPECT_NEAR(FramesUntilPrompt(60), 30, 1) << "a full half second again, not the rest of the first";
}

TEST_F(OnboardingTest, TheArrowPointsAtTheHammerInFlightNotAtTheLastThrownOneWhenThatIsBack) {
    AddHammerShotOnboarding();
    rigs[1].thrower->_hammerRetrieveWaitTime = 5.0f; // the first thrown stays out
    rigs[0].thrower->_hammerRetrieveWaitTime = 0.0f; // the second comes straight back
    Begin();
    // The first tap throws rig 1's hammer, the second rig 0's, which leaves the count at zero and
    // the remembered hammer at rig 0.
    Tap(kFree);
    Tap(kFree);
    ASSERT_TRUE(rigs[0].thrower->HasThrown() && rigs[1].thrower->HasThrown());
    ASSERT_EQ(onboarding->_targetHammer.Get(), HammerObject(0)) << "the hammer thrown last";
    // Rig 0's hammer comes back first. The count returns to one and the half second starts, with
    // the hammer thrown last now in its hand and the other one still out.
    ASSERT_TRUE(StepUntil([&] { return !rigs[0].thrower->HasThrown(); }, 3.0));
    ASSERT_TRUE(rigs[1].thrower->HasThrown());
    ASSERT_GE(FramesUntilPrompt(60), 0);
    EXPECT_EQ(arrow->TargetObject.Get(), HammerObject(1)) << "not the hammer back in its hand";
    Step();
    const Vector3 expected = HammerObject(1)->transform()->Position() + kArrowOffset;
    EXPECT_NEAR(Vec::Distance(arrow->transform()->Position(), expected), 0.0f, 1e-4f);
}

TEST_F(OnboardingTest, AHammerOnHammerExplosionCompletesTheOnboardingForTheRestOfTheLevel) {
    AddHammerShotOnboarding();
    Begin();
    // The first throw, parked: a hammer lying in the level, and the prompt for it.
    const Vector3 lying(0.5f, 1.5f, 5.0f);
    Tap({400.0f, 600.0f});
    Step();
    Park(rigs[1], lying);
    ASSERT_GE(FramesUntilPrompt(60), 0);
    int explosions = 0;
    Game::Hammer::ExplosionPrompted.Add([&] { ++explosions; }, arena);
    // No indicator is in this arena, so the aim is the touched point itself, and a tap on the
    // screen point of the lying hammer sends the second one at it.
    Tap(ScreenOf(lying));
    ASSERT_TRUE(StepUntil([&] { return explosions > 0; }, 2.0)) << "the second hammer hits the first";
    EXPECT_TRUE(onboarding->_tutorialComplete);
    EXPECT_TRUE(PromptHidden());

    // Both back, one out again: silent.
    ASSERT_TRUE(StepUntil([&] { return !rigs[0].thrower->HasThrown() && !rigs[1].thrower->HasThrown(); }));
    // Both hammers are back, so this throw makes a lone hammer once more, the very case that
    // brings the prompt up. The 90 frames are 1.5 s, three times the wait; the completed flag has
    // to keep it silent.
    Tap(kFree);
    Step(90);
    EXPECT_TRUE(PromptHidden());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

// How the onboarding ends: an explosion while the prompt shows, the decision of the level while it shows,
// or an explosion before it ever showed.
enum class Ending { Explosion, Decision, ExplosionBeforePrompt };

// Joins the fixture with a test parameter, so one test body runs once for each ending.
class OnboardingEndingTest : public OnboardingTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(OnboardingEndingTest, ThePromptIsHiddenForGoodAndTimeRunsAtOne) {
    AddHammerShotOnboarding();
    Begin();
    player->HammerThrown.Raise(HammerObject(1));
    if (GetParam() == Ending::ExplosionBeforePrompt) {
        // 10 frames are a sixth of a second, so the explosion comes while the half second is still
        // running and has to cancel it.
        Step(10);
        Game::Hammer::ExplosionPrompted.Raise();
    } else {
        ASSERT_GE(FramesUntilPrompt(60), 0);
        if (GetParam() == Ending::Explosion)
            Game::Hammer::ExplosionPrompted.Raise();
        else
            game->FinishLevel(false);
    }
    EXPECT_TRUE(onboarding->_tutorialComplete);
    // No frame has run since the ending was raised, so the prompt must be hidden by the event
    // itself and not by a later update.
    EXPECT_TRUE(PromptHidden()) << "at once";
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // The catch takes the count from one back to two, and the throw then makes it one again.
    // Without the catch the throw would make it zero, where no prompt is due anyway, and the check
    // below would prove nothing.
    player->HammerCaught.Raise();
    player->HammerThrown.Raise(HammerObject(1));
    Step(60);
    EXPECT_TRUE(PromptHidden()) << "silent for the rest of the level";
}

// The function at the end names each test after its ending, so a failure shows which one broke.
// Such names have to be unique and made of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(Endings, OnboardingEndingTest,
                         ::testing::Values(Ending::Explosion, Ending::Decision,
                                           Ending::ExplosionBeforePrompt),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             switch (info.param) {
                             case Ending::Explosion:
                                 return std::string("Explosion");
                             case Ending::Decision:
                                 return std::string("Decision");
                             case Ending::ExplosionBeforePrompt:
                                 return std::string("ExplosionBeforePrompt");
                             }
                             // Reached only by a value outside the enumerators; it gives the
                             // function a result on each path.
                             return std::string("Unknown");
                         });

// A count outside none to two: a catch with both hammers in hand, or a throw with none.
struct CountCase {
    const char* name;
    int throws;
    int catches;
    // The count expected at the end: it starts at 2, a throw takes one away and a catch adds one.
    int count;
    // The message that has to be logged exactly once.
    const char* error;
};

class OnboardingCountTest : public OnboardingTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(OnboardingCountTest, IsLoggedLeftAsItIsAndShowsNothing) {
    const CountCase& c = GetParam();
    AddHammerShotOnboarding();
    Begin();
    // The same hammer is passed each time, since the count depends on the number of events and not
    // on which hammer they name. No frame runs between them, so a passing count of one has no time
    // to bring up the prompt.
    for (int i = 0; i < c.throws; ++i)
        player->HammerThrown.Raise(HammerObject(1));
    for (int i = 0; i < c.catches; ++i)
        player->HammerCaught.Raise();
    // The count is not clamped: one catch with both in hand goes from 2 to 3, and three throws go
    // 2, 1, 0, -1. Only the step that leaves the range of 0 to 2 logs an error.
    EXPECT_EQ(onboarding->_hammersCount, c.count);
    EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1);
    Step(60);
    EXPECT_TRUE(PromptHidden()) << "a count that is not one shows nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Counts, OnboardingCountTest,
    ::testing::Values(CountCase{"CatchWithBothInHand", 0, 1, 3, "Hammer count overflow during onboarding!"},
                      CountCase{"ThirdThrow", 3, 0, -1, "Hammer count underflow during onboarding!"}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(OnboardingTest, TheOnboardingLeavesThePlayersEventsWhenItIsDestroyed) {
    AddHammerShotOnboarding();
    Begin();
    // Removed at once and not at the end of a frame, so it is gone when the events below are
    // raised. The player and the static explosion event outlive it, and a listener left behind
    // would be called on a destroyed object.
    Object::DestroyImmediate(onboarding->gameObject());
    player->HammerThrown.Raise(HammerObject(1));
    player->HammerCaught.Raise();
    Game::Hammer::ExplosionPrompted.Raise();
    Step();
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

// --- The shoot-here arrow ---

class ShootHereArrowTest : public OnboardingTest {
protected:
    // An arrow over a target in the level, made as the level's objects are: built inactive and switched on.
    Game::ShootHereArrow* AddArrow(bool world, bool onLevelStarted, int shootCount) {
        target = Create("Barrel", arena->transform());
        target->transform()->SetPosition({1.0f, 1.0f, 4.0f});
        GameObject* holder = Create("Arrows", arena->transform(), false);
        // This local hides the inherited arrow member, which belongs to the hammer-shot onboarding
        // and stays null in these tests.
        auto* arrow = Create("Shoot here", holder->transform())->AddComponent<Game::ShootHereArrow>();
        arrow->_targetObject = target;
        arrow->_isWorldObject = world;
        arrow->_offset = {0.0f, 1.0f, 0.0f};
        arrow->_startOnLevelStarted = onLevelStarted;
        // The number of the touch in the run that shows the arrow: with 2, the second one does.
        arrow->_shootCount = shootCount;
        holder->SetActive(true);
        return arrow;
    }
    GameObject* target = nullptr;
};

TEST_F(ShootHereArrowTest, HiddenAtCreationItStillHearsTheTouchesAndShowsOnTheCountedOne) {
    Game::ShootHereArrow* arrow = AddArrow(false, false, 2);
    GameObject* object = arrow->gameObject();
    EXPECT_FALSE(object->IsActiveSelf()) << "hidden at creation";
    // The first frame and the start of the run are done by hand here instead of through Begin(),
    // to fit a touch in between.
    Step();
    Down(kFree); // before the run: not counted
    Up(kFree);
    StartRun();
    Step();
    EXPECT_EQ(arrow->_shootCount, 2);
    // The first counted touch of two, so the arrow stays hidden until the next finger goes down.
    Down(kFree);
    EXPECT_FALSE(object->IsActiveSelf());
    Up(kFree);
    Down(kFree);
    EXPECT_TRUE(object->IsActiveSelf()) << "the second touch of the run";
    // For an arrow on the screen the offset is added in the world, before the projection: the
    // target at (1, 1, 4) gives the screen point of (1, 2, 4).
    const Vector3 screen = camera->WorldToScreenPoint(target->transform()->Position() + arrow->_offset);
    EXPECT_NEAR(object->transform()->Position().x, screen.x, 1e-3f) << "over its target from the first frame";
    EXPECT_NEAR(object->transform()->Position().y, screen.y, 1e-3f);
    Up(kFree);
    EXPECT_FALSE(object->IsActiveSelf()) << "a release hides it";
    // More touches than the count asked for, so an arrow that started counting afresh would show
    // again here.
    for (int i = 0; i < 3; ++i) {
        Down(kFree);
        EXPECT_FALSE(object->IsActiveSelf()) << "shown once only";
        Up(kFree);
    }
}

TEST_F(ShootHereArrowTest, ShownFromTheLevelStartItStandsAtItsTargetUntilTheFirstRelease) {
    Game::ShootHereArrow* arrow = AddArrow(true, true, 1);
    GameObject* object = arrow->gameObject();
    Begin();
    EXPECT_TRUE(object->IsActiveSelf()) << "shown at level started";
    // AddArrow sets an offset of (0, 1, 0), yet a world arrow stands exactly at its target: the
    // offset is for the arrow on the screen.
    EXPECT_EQ(object->transform()->Position(), target->transform()->Position()) << "a world arrow, no offset";
    // Moves the target after the arrow is shown: the position has to be followed frame by frame,
    // not taken once.
    target->transform()->SetPosition({-1.0f, 2.0f, 3.0f});
    Step();
    EXPECT_EQ(object->transform()->Position(), target->transform()->Position());
    Down(kFree);
    EXPECT_TRUE(object->IsActiveSelf());
    Up(kFree);
    EXPECT_FALSE(object->IsActiveSelf());
    // With a count of 1 this touch could bring the arrow up, but having been shown at the start of
    // the level uses up its one showing.
    Down(kFree);
    EXPECT_FALSE(object->IsActiveSelf()) << "it has been shown in this level";
}

TEST_F(ShootHereArrowTest, TheLevelFinishedHidesItAndADestroyedArrowHearsNoMoreTouches) {
    Game::ShootHereArrow* arrow = AddArrow(true, true, 1);
    Begin();
    ASSERT_TRUE(arrow->gameObject()->IsActiveSelf());
    game->FinishLevel(true);
    // The end of the level is played out over some seconds after the decision, so the check waits
    // 3.5 s instead of looking in the same frame.
    StepSeconds(3.5);
    EXPECT_FALSE(arrow->gameObject()->IsActiveSelf());
    // Starts a run again before the arrow is destroyed, so that the touches below are ones it
    // would have listened to.
    StartRun();
    Object::DestroyImmediate(arrow->gameObject());
    Down(kFree);
    Up(kFree);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

// --- The release-to-shoot tutorial ---

class TutorialManagerTest : public OnboardingTest {
protected:
    // Builds the tutorial with its two texts. With promptHitHammer the first release goes on to
    // the hit text and slow motion; without it the tutorial ends with the release text.
    void AddTutorial(bool promptHitHammer) {
        GameObject* holder = Create("Tutorial", arena->transform(), false);
        releaseText = Create("Release to shoot", holder->transform());
        hitText = Create("Hit the hammer", holder->transform());
        tutorial = holder->AddComponent<Game::TutorialManager>();
        tutorial->releaseToShoot = releaseText;
        tutorial->shootHammerText = hitText;
        tutorial->PromptHitHammer = promptHitHammer;
        holder->SetActive(true);
    }
    Game::TutorialManager* tutorial = nullptr;
    GameObject* releaseText = nullptr;
    GameObject* hitText = nullptr;
};

TEST_F(TutorialManagerTest,
       TheReleaseTextShowsWhileTheFingerIsDownAndTheHitPromptSlowsTimeUntilTheNextRelease) {
    AddTutorial(true);
    Begin();
    EXPECT_FALSE(releaseText->IsActiveSelf() || hitText->IsActiveSelf()) << "hidden when it starts";
    Down(kFree);
    EXPECT_TRUE(releaseText->IsActiveSelf());
    Up(kFree);
    EXPECT_FALSE(releaseText->IsActiveSelf());
    EXPECT_TRUE(hitText->IsActiveSelf());
    // The order of the listeners shows here: the player's own release sets the time scale to 1,
    // and the tutorial has to slow it after that or the slow motion would be lost at once.
    EXPECT_FLOAT_EQ(TimeScale(), Game::TutorialManager::kPromptTimeScale)
        << "after the player's release, which put it back to 1";
    // 10 frames let the sequence behind the prompt finish; the slow motion has to hold until the
    // next release, not until the sequence ends.
    Step(10);
    EXPECT_FLOAT_EQ(TimeScale(), Game::TutorialManager::kPromptTimeScale)
        << "the sequence has ended; it lasts";

    // The second gesture: its press shows nothing new, and its release hides the hit text, marks
    // the hammer as shot and brings time back to 1.
    Down(kFree);
    EXPECT_FALSE(releaseText->IsActiveSelf()) << "shown once only";
    Up(kFree);
    EXPECT_FALSE(hitText->IsActiveSelf());
    EXPECT_TRUE(tutorial->hammerShot);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // A second later another full tap must bring back neither text nor slow motion.
    Step(60);
    Tap(kFree);
    EXPECT_FALSE(hitText->IsActiveSelf() || releaseText->IsActiveSelf());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(TutorialManagerTest, WithoutTheHitPromptOrOutsideTheRunATouchOnlyDoesWhatItSays) {
    AddTutorial(false);
    Step();
    Tap(kFree); // before the run
    // A tap before the run is counted but does not activate the tutorial, so the release text is
    // still to come.
    EXPECT_EQ(tutorial->_shootCount, 1);
    EXPECT_FALSE(tutorial->tutorialActivated);
    StartRun();
    Step();
    // The first touch of the run shows the text, although the count was already at 1.
    Down(kFree);
    EXPECT_TRUE(releaseText->IsActiveSelf());
    Up(kFree);
    // Without the hit prompt the release only takes the text away, and the time scale stays at 1.
    EXPECT_FALSE(releaseText->IsActiveSelf() || hitText->IsActiveSelf());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

// --- The pieces and the level events ---

TEST_F(OnboardingTest, PiecesSwitchOnAtLevelStartedUnlessToldNotToAndOffAtLevelFinished) {
    GameObject* holder = Create("Pieces", arena->transform(), false);
    GameObject* barrelText = Create("Shoot the barrel", holder->transform());
    // Keeps the default for _startOnLevelStarted, as the tracker below does, so the start of the
    // level switches both on. The waiting prompt is the one told not to.
    auto* second = Create("Tutorial 2", holder->transform())->AddComponent<Game::Tutorial2Manager>();
    second->shootBarrelText = barrelText;
    GameObject* waitingText = Create("Waiting", holder->transform());
    auto* waiting =
        Create("Waiting prompt", holder->transform())->AddComponent<Game::ToggleOnboardingObject>();
    waiting->_targetObject = waitingText;
    waiting->_startOnLevelStarted = false;
    GameObject* marker = Create("Marker", holder->transform());
    auto* group = marker->AddComponent<CanvasGroup>();
    auto* tracker = marker->AddComponent<Game::ObjectTrackerUI>();
    tracker->_canvasGroup = group;
    tracker->_trackingOffset = {0.0f, 1.0f, 0.0f};
    tracker->TargetObject = rigs[0].hammer->gameObject();
    holder->SetActive(true);
    EXPECT_FALSE(barrelText->IsActiveSelf() || waitingText->IsActiveSelf()) << "off at creation";
    // The UI tracker hides through its canvas group and not by switching its object off: alpha 0
    // makes it invisible, and the two flags keep it from taking touches meant for what lies behind
    // it.
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->interactable || group->blocksRaycasts);

    Begin();
    EXPECT_TRUE(barrelText->IsActiveSelf());
    EXPECT_FALSE(waitingText->IsActiveSelf()) << "left to whoever owns it";
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
    // The offset is a world offset, one unit above the hammer, added before the point is projected
    // onto the screen.
    const Vector3 screen =
        camera->WorldToScreenPoint(rigs[0].hammer->transform()->Position() + tracker->_trackingOffset);
    EXPECT_NEAR(marker->transform()->Position().x, screen.x, 1e-3f) << "at the target's screen point";
    EXPECT_NEAR(marker->transform()->Position().y, screen.y, 1e-3f);

    game->FinishLevel(true);
    // The pieces go off when the level has finished, which comes some seconds after the decision
    // made by FinishLevel.
    StepSeconds(3.5);
    EXPECT_FALSE(barrelText->IsActiveSelf());
    EXPECT_EQ(group->Alpha(), 0.0f);
}

// --- References an author may forget ---

TEST_F(OnboardingTest, AMissingReferenceIsReportedOnceAndSkipped) {
    struct Case {
        const char* field;
        // Adds the piece without setting its reference and returns it as its base type, so that
        // one loop can switch the different kinds on and off.
        std::function<Game::OnboardingObject*(GameObject*)> make;
    };
    const Case cases[] = {
        {"_renderer", [](GameObject* o) { return o->AddComponent<Game::ObjectTracker>(); }},
        {"_canvasGroup", [](GameObject* o) { return o->AddComponent<Game::ObjectTrackerUI>(); }},
        {"_targetObject", [](GameObject* o) { return o->AddComponent<Game::ToggleOnboardingObject>(); }},
        {"shootBarrelText", [](GameObject* o) { return o->AddComponent<Game::Tutorial2Manager>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        log.Clear();
        // The object is active, so the piece wakes as soon as it is added and has to cope with the
        // missing reference right there.
        GameObject* object = Create("Piece", arena->transform());
        Game::OnboardingObject* piece = c.make(object); // switched off at creation: the first report
        // With the switch at creation this makes seven switches on one missing reference, and
        // still a single warning.
        for (int i = 0; i < 3; ++i) {
            piece->EnableOnboarding();
            piece->DisableOnboarding();
            Step();
        }
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.field));
        // Removed at once, so that the piece is gone before the next case and before the run
        // further down, where the level events would switch it again.
        Object::DestroyImmediate(object);
    }

    // The onboarding without its prompt and arrow: the slow motion still comes and goes, each missing
    // piece is named once.
    log.Clear();
    GameObject* holder = Create("Onboarding", arena->transform(), false);
    // The player is set and the prompt and the arrow are left out, so those two are what the
    // onboarding has to report.
    holder->AddComponent<HammerShotOnboarding>()->TargetPlayer = player;
    holder->SetActive(true);
    Begin();
    for (int round = 0; round < 2; ++round) {
        player->HammerThrown.Raise(HammerObject(1));
        // 40 frames are two thirds of a second, enough for the half second to pass and the slow
        // motion to start.
        Step(40);
        EXPECT_FLOAT_EQ(TimeScale(), HammerShotOnboarding::kPromptTimeScale);
        // The catch brings the count back to two, which ends the slow motion and lets the second
        // round start from the same state as the first.
        player->HammerCaught.Raise();
        Step();
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    }
    // One warning for each of the two missing pieces over both rounds; a report per showing would
    // make at least four.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "_toggleUI"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "_arrow"));
}

} // namespace
