// The player in the arena of HammerFixture: which thrower a touch selects, slow motion, recall, touches on
// the UI, locked throwing, losing to an enemy, the published pose and scripted motions.

#include "tests/game/Hammer/HammerFixture.h"

#include "game/Game/Hammer/PlayerGlobalVariables.h"
#include "game/Game/Hammer/PlayerMotion.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using namespace Tallowmere;
using namespace Tallowmere::Engine;

namespace {

// A condition that holds while `holds` is set.
class FlagCondition final : public Game::Condition {
public:
    bool holds = false;
    // Counts calls apart from results, so that a test can tell a condition that was skipped from
    // one that was asked and said no.
    int evaluations = 0;
    bool Evaluate() override {
        ++evaluations;
        return holds;
    }
};

// Counting is opt-in: a test calls Listen at the point from which events matter, and throws made
// before that as preparation do not show up in the counters. GoogleTest builds a new fixture
// object for each test, so the counters start at zero every time.
class PlayerTest : public Tallowmere::Testing::HammerFixture {
protected:
    // A button in the middle of the screen (about 200 x 70 pixels around (270, 480)).
    Button* CenterButton() {
        Canvas* canvas = UIFactory::CreateCanvas("HUD");
        return UIFactory::CreateButton("Pause", canvas->transform(), "Pause");
    }
    static constexpr Vector2 kOnButton{270.0f, 480.0f};
    // Clear of the button on both axes: the button spans roughly x 170 to 370 and y 445 to 515.
    static constexpr Vector2 kFree{100.0f, 150.0f};

    int aimed = 0, thrown = 0, caught = 0;
    GameObject* lastThrown = nullptr;
    void Listen() {
        player->HammerAimed.Add([this] { ++aimed; }, arena);
        player->HammerThrown.Add(
            [this](GameObject* hammer) {
                ++thrown;
                lastThrown = hammer;
            },
            arena);
        player->HammerCaught.Add([this] { ++caught; }, arena);
    }
};

TEST_F(PlayerTest, ATouchSelectsTheLastFreeThrowerAndTheNextOneSlowsTime) {
    Begin();
    Listen();
    Down(kFree);
    EXPECT_EQ(player->SelectedThrower(), rigs[1].thrower) << "the last free thrower in array order";
    EXPECT_TRUE(rigs[1].thrower->IsTargeting());
    EXPECT_EQ(aimed, 1);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f) << "no hammer in flight";
    Up(kFree);
    EXPECT_TRUE(rigs[1].thrower->HasThrown());
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(lastThrown, rigs[1].hammer->gameObject());
    EXPECT_EQ(player->SelectedThrower(), nullptr);

    // rigs[1] is out, so rigs[0] is the only free thrower left, and the hammer in flight is what
    // makes this touch slow time where the first one did not.
    Down(kFree);
    EXPECT_EQ(player->SelectedThrower(), rigs[0].thrower);
    EXPECT_FLOAT_EQ(TimeScale(), 0.1f) << "slow motion for the follow-up shot";
    Move({120.0f, 160.0f});
    EXPECT_FLOAT_EQ(TimeScale(), 0.1f);
    Up({120.0f, 160.0f});
    EXPECT_TRUE(rigs[0].thrower->HasThrown());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f) << "back at the release";
}

TEST_F(PlayerTest, WithBothHammersOutATouchCallsBothBackAndAHeldFingerAimsTheFirstToReturn) {
    // Far longer than the 3 seconds stepped below, so a hammer that returns does so because of the
    // touch and not because its own wait ran out.
    for (Rig& rig : rigs)
        rig.thrower->_hammerRetrieveWaitTime = 100.0f;
    Begin();
    // The two taps empty both throwers, rigs[1] first and then rigs[0]. Listening starts after
    // them, so the counts below belong to the recall alone.
    Tap(kFree);
    Tap({150.0f, 200.0f});
    ASSERT_TRUE(rigs[0].thrower->HasThrown() && rigs[1].thrower->HasThrown());
    Listen();
    Down(kFree);
    EXPECT_EQ(player->SelectedThrower(), nullptr) << "nothing to select";
    EXPECT_EQ(aimed, 0);
    EXPECT_TRUE(rigs[0].thrower->IsRetrieving() && rigs[1].thrower->IsRetrieving()) << "both recalled";
    // Stops at the first return, whichever hammer it is. The slow motion expected below depends on
    // the other one still being out, so this must not wait for both.
    ASSERT_TRUE(
        StepUntil([&] { return !rigs[0].thrower->HasThrown() || !rigs[1].thrower->HasThrown(); }, 3.0));
    // Read from the state instead of assumed, because the test does not fix which hammer gets back
    // first.
    Game::HammerThrower* back = rigs[0].thrower->HasThrown() ? rigs[1].thrower : rigs[0].thrower;
    EXPECT_EQ(player->SelectedThrower(), back) << "the finger is still down";
    EXPECT_TRUE(back->IsTargeting());
    EXPECT_EQ(aimed, 1);
    EXPECT_EQ(caught, 1);
    EXPECT_FLOAT_EQ(TimeScale(), 0.1f) << "the other hammer is still in flight";
}

TEST_F(PlayerTest, ATouchThatStartsOverAButtonNeitherSelectsNorThrows) {
    CenterButton();
    Begin();
    Listen();
    Down(kOnButton);
    // The drag is sent as well, so that press, move and release are all shown to leave the
    // throwers alone.
    Move(kOnButton);
    Up(kOnButton);
    EXPECT_EQ(aimed, 0);
    EXPECT_EQ(thrown, 0);
    EXPECT_FALSE(rigs[0].thrower->HasThrown() || rigs[1].thrower->HasThrown());
}

TEST_F(PlayerTest, AReleaseOverAButtonThrowsNothingKeepsTheSelectionAndEndsSlowMotion) {
    CenterButton();
    Begin();
    Tap(kFree); // the second hammer flies
    Listen();
    Down(kFree);
    // Both preconditions are asserted because the checks after the release would mean nothing
    // without them: a time scale of 1 proves an end of slow motion only if it was 0.1 before.
    ASSERT_EQ(player->SelectedThrower(), rigs[0].thrower);
    ASSERT_FLOAT_EQ(TimeScale(), 0.1f);
    Move(kOnButton);
    Up(kOnButton);
    EXPECT_FALSE(rigs[0].thrower->HasThrown()) << "no throw over a button";
    EXPECT_EQ(player->SelectedThrower(), rigs[0].thrower) << "the selection stays";
    // Chosen behaviour: the gesture is over, so slow motion ends with it instead of lasting until some
    // later release.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    Tap(kFree);
    EXPECT_TRUE(rigs[0].thrower->HasThrown()) << "the next gesture throws as usual";
}

TEST_F(PlayerTest, WithThrowingLockedTheFirstDragLosesTheThrower) {
    Begin();
    Tap(kFree);
    // Locked only after the first tap, which has to throw: without a hammer in flight the next
    // touch would not slow time, and the return to normal speed could not be observed.
    player->CanThrowHammer = false;
    Listen();
    Down(kFree);
    ASSERT_FLOAT_EQ(TimeScale(), 0.1f);
    Move({110.0f, 160.0f});
    EXPECT_EQ(player->SelectedThrower(), nullptr);
    // The player's selection and the thrower's own targeting state are separate: the drag clears
    // the first and leaves the second set. The release then finds no selected thrower, yet still
    // restores the time scale.
    EXPECT_TRUE(rigs[0].thrower->IsTargeting()) << "aimed once more, then let go";
    Up({110.0f, 160.0f});
    EXPECT_FALSE(rigs[0].thrower->HasThrown());
    EXPECT_EQ(thrown, 0);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(PlayerTest, AFingerHeldWhenTheLevelIsDecidedDoesNotReselectWhenAHammerComesBack) {
    for (Rig& rig : rigs)
        rig.thrower->_hammerRetrieveWaitTime = 100.0f;
    Begin();
    Tap(kFree);
    Tap({150.0f, 200.0f});
    Down(kFree); // both are recalled; the finger stays down
    ASSERT_TRUE(player->IsPressed());
    game->FinishLevel(true);
    EXPECT_FALSE(player->IsPressed()) << "the release will never come: input is off";
    // Waits for both hammers, unlike the recall test above, since either return could have
    // selected a thrower and the second is the one that could have shown up as slow motion.
    ASSERT_TRUE(
        StepUntil([&] { return !rigs[0].thrower->HasThrown() && !rigs[1].thrower->HasThrown(); }, 2.5));
    EXPECT_EQ(player->SelectedThrower(), nullptr) << "no aiming during the level-end wait";
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f) << "a second catch would have slowed time";
}

TEST_F(PlayerTest, AnEnemyEnteringTheTriggerLosesTheLevelOnce) {
    Begin();
    // Enemies start at z = 5 and are moved to the player after a few steps, so that contact is an
    // entry into the trigger and not an overlap from the start.
    auto enemyAt = [&](const char* name, Vector3 from) {
        GameObject* enemy = Create(name);
        enemy->SetTag("Enemy");
        enemy->transform()->SetPosition(from);
        enemy->AddComponent<BoxCollider>();
        return enemy;
    };
    GameObject* first = enemyAt("Runner", {0.0f, 1.0f, 5.0f});
    GameObject* friendly = enemyAt("Crate", {0.0f, 1.0f, 5.0f});
    // Made by the same helper and then retagged, so only the tag can explain why this object has
    // no effect. It goes in first, while the run is still undecided.
    friendly->SetTag("Untagged");
    Step(2);
    friendly->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    Step(2);
    EXPECT_EQ(State(), Game::GameStates::InRun) << "only \"Enemy\" loses";
    first->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    Step(2);
    EXPECT_EQ(State(), Game::GameStates::RunEnding);
    EXPECT_EQ(haptics.Count(HapticKind::SoftImpact), 1);
    GameObject* second = enemyAt("Runner2", {0.0f, 1.0f, 5.0f});
    Step(2);
    second->transform()->SetPosition({0.0f, 1.0f, 0.2f});
    Step(2);
    EXPECT_EQ(haptics.Count(HapticKind::SoftImpact), 1) << "after the decision nothing changes";
    // The outcome is read after a further 3.1 seconds, past the level-end wait, and the zero count
    // of completions rules out that both results were reported.
    StepSeconds(3.1);
    EXPECT_EQ(analytics.Count(ProgressionStatus::Complete), 0);
    EXPECT_EQ(analytics.Count(ProgressionStatus::Fail), 1) << "lost";
}

TEST_F(PlayerTest, ThePlayerPublishesItsPose) {
    // The offset and the turn keep values left at zero or identity from passing. They also tell
    // the planes apart: with x = 2, y = 0 and z = 1, the XY plane gives (2, 0) where XZ would give
    // (2, 1).
    arena->transform()->SetPosition({2.0f, 0.0f, 1.0f});
    player->transform()->SetRotation(Quat::Euler(0.0f, 30.0f, 0.0f));
    player->gameObject()->AddComponent<Game::PlayerGlobalVariables>();
    Begin();
    Step(3);
    EXPECT_EQ(Game::Player::Position, player->transform()->Position());
    EXPECT_EQ(Core::PlayerPose::Position, Game::Player::Position) << "one set of values under two names";
    // Compared by angle because rounding, or a quaternion with all signs flipped, can change the
    // components while the rotation stays the same.
    EXPECT_TRUE(Quat::Angle(Game::Player::Rotation, player->transform()->Rotation()) < 0.01f);
    EXPECT_EQ(Game::Player::EyePosition, eyePoint->Position());
    EXPECT_EQ(Game::Player::FeetPosition, feetPoint->Position());
    EXPECT_EQ(Game::PlayerGlobalVariables::PlayerWorldPos, player->transform()->Position());
    EXPECT_EQ(Game::PlayerGlobalVariables::PlayerPos(), Vector2(2.0f, 0.0f)) << "the XY plane";
}

TEST_F(PlayerTest, AMotionWhoseConditionsHoldPlaysOnceTwoAndAHalfSecondsIntoTheRun) {
    // Never set, so the level cannot be won while the motion is awaited. It cannot simply be left
    // out, because a level without win conditions plays no motion, as the next test shows.
    auto* never = arena->AddComponent<FlagCondition>();
    auto* ready = arena->AddComponent<FlagCondition>();
    ready->holds = true;
    auto* motion = arena->AddComponent<Game::PlayerMotion>();
    motion->MotionConditions = {ready};
    // With the start at 2.5 seconds, throwing is locked until about 3.5. The steps below look at
    // 2.4 (before), 2.6 (during), 3.7 (after) and 8.7 seconds (no repeat).
    motion->_motionTime = 1.0f;
    motion->_motionAnimationIdentifier = "Wave";
    auto* body = player->gameObject()->AddComponent<Animator>();
    body->SetController(AnimatorControllerBuilder("Player").State("Idle").State("Wave").Build());
    level->LevelWinCondition = {never};
    level->PlayerMotions = {motion};
    Begin();
    // Already true right after Begin, although the motion is logged only 2.5 seconds later: the
    // flag marks a motion as chosen, not as finished.
    EXPECT_TRUE(motion->MotionPlayed);
    EXPECT_EQ(motion->GetPlayer(), player);
    StepSeconds(2.4);
    EXPECT_EQ(log.Count("play motion"), 0);
    EXPECT_TRUE(player->CanThrowHammer);
    StepSeconds(0.2);
    EXPECT_EQ(log.Count("play motion"), 1);
    EXPECT_FALSE(player->CanThrowHammer) << "locked while the motion plays";
    EXPECT_TRUE(body->GetCurrentAnimatorStateInfo().IsName("Wave"));
    StepSeconds(1.1);
    EXPECT_TRUE(player->CanThrowHammer);
    StepSeconds(5.0);
    EXPECT_EQ(log.Count("play motion"), 1) << "once per level";
}

TEST_F(PlayerTest, ALevelWithoutWinConditionsIsNeverWonAndPlaysNoMotion) {
    auto* ready = arena->AddComponent<FlagCondition>();
    // The motion's own condition holds, so the empty win list is the only thing left to keep it
    // from playing. The 3 seconds below run past the 2.5-second start.
    ready->holds = true;
    auto* motion = arena->AddComponent<Game::PlayerMotion>();
    motion->MotionConditions = {ready};
    level->PlayerMotions = {motion};
    Begin();
    StepSeconds(3.0);
    EXPECT_FALSE(motion->MotionPlayed);
    EXPECT_EQ(State(), Game::GameStates::InRun);
}

TEST_F(PlayerTest, ALevelIsWonWhenAllItsConditionsHoldAndAMissingOneNeverHolds) {
    auto* a = arena->AddComponent<FlagCondition>();
    auto* b = arena->AddComponent<FlagCondition>();
    level->LevelWinCondition = {a, b};
    Begin();
    a->holds = true;
    Step(3);
    EXPECT_EQ(State(), Game::GameStates::InRun);
    EXPECT_GT(a->evaluations, 0);
    const int bBefore = b->evaluations;
    // With the first condition false, the second must not be asked at all, so its count has to
    // stay at the value saved above.
    a->holds = false;
    Step();
    EXPECT_EQ(b->evaluations, bBefore) << "the check stops at the first that does not hold";
    a->holds = b->holds = true;
    Step();
    EXPECT_EQ(State(), Game::GameStates::RunEnding);
    EXPECT_EQ(log.Count("level True"), 1);
}

TEST_F(PlayerTest, ALevelWhoseWinConditionIsGoneIsNotWonOnIt) {
    auto* a = arena->AddComponent<FlagCondition>();
    auto* b = arena->AddComponent<FlagCondition>();
    a->holds = b->holds = true;
    level->LevelWinCondition = {a, b};
    // Destroyed while the level's list still refers to it, and with its flag set, so neither a
    // skipped entry nor a leftover value may count as a condition that holds. The other condition
    // does hold, which leaves this one as the sole reason the level is not won.
    Object::Destroy(b);
    Begin();
    // Several steps, so that a warning repeated on every check would raise the count above one.
    Step(3);
    EXPECT_EQ(State(), Game::GameStates::InRun);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << "reported once";
}

} // namespace
