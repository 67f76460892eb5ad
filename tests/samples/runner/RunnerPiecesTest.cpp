// The runner sample's pieces in its shipped scene: the camera intro at a level's start and its end when
// the run starts, the start tap that does not jump, jumps by tap and by key, the pad's higher throw, and
// the screens of a lost run.

#include "RunnerSampleFixture.h"

#include "samples/runner/FinishLine.h"
#include "samples/runner/RunnerJump.h"

#include "framework/CameraSystem/CamController.h"
#include "framework/CameraSystem/MotionController.h"
#include "framework/Player/PlayerStates.h"
#include "framework/UI/Elements/LosePanel.h"
#include "framework/UI/HyperCasualUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIText.h"

#include <algorithm>

using namespace Tallowmere;
using Tallowmere::Testing::RunnerSampleFixture;

namespace {

class RunnerPiecesTest : public RunnerSampleFixture {
protected:
    float CameraZ() const { return CameraSystem::CamController::MainCamera()->transform()->Position().z; }
    bool CameraTaken() const {
        return CameraSystem::CamController::I->GetComponent<CameraSystem::MotionController>()
            ->isCameraMovementOverriden;
    }
    void Tap() { FingerTap(Engine::Vector2(270.0f, 400.0f)); }
    Samples::Runner::RunnerJump* Jump() const {
        return Player::PlayerMovement::I->GetComponent<Samples::Runner::RunnerJump>();
    }
};

TEST_F(RunnerPiecesTest, TheIntroShowsTheFinishThenFliesBackAndRoundTheRunner) {
    Start(0, false);
    const float finish = Samples::Runner::RunnerLevel::Active()->Finish()->transform()->Position().z;
    EXPECT_NEAR(CameraZ(), finish - 7.0f, 0.5f) << "the camera starts at the finish";
    StepSeconds(1.6);
    EXPECT_LT(CameraZ(), 0.0f) << "and flies back behind the runner";
    StepSeconds(0.8);
    EXPECT_TRUE(CameraTaken()) << "the orbit has the camera";
    StepSeconds(1.6);
    EXPECT_FALSE(CameraTaken()) << "and gives it back when it ends";
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Error), 0);
}

TEST_F(RunnerPiecesTest, StartingTheRunEndsTheIntroAndGivesTheCameraBack) {
    Start(0, false);
    StepSeconds(2.3);
    ASSERT_TRUE(CameraTaken());
    Tap();
    EXPECT_EQ(State(), Core::RunState::InRun);
    EXPECT_FALSE(CameraTaken());
    EXPECT_EQ(Jump()->Jumps(), 0) << "the tap that starts the run does not jump";
}

TEST_F(RunnerPiecesTest, ATapOrTheSpaceKeyJumpsWhileRunningOnTheGround) {
    Start(0, false);
    StepSeconds(4.0);
    world->GetInput().PushKeyDown(Engine::Key::Space);
    Step();
    world->GetInput().PushKeyUp(Engine::Key::Space);
    ASSERT_EQ(State(), Core::RunState::InRun);
    EXPECT_EQ(Jump()->Jumps(), 0);
    StepSeconds(0.5);
    ASSERT_TRUE(Player::PlayerMovement::I->_isGrounded);
    Tap();
    EXPECT_EQ(Jump()->Jumps(), 1);
    StepSeconds(0.1);
    EXPECT_GT(Player::PlayerMovement::I->_rb->Velocity().y, 4.0f);
    EXPECT_EQ(Player::PlayerStates::I->CurrentState(), Player::States::Jump);
    // In the air a tap does nothing.
    Tap();
    EXPECT_EQ(Jump()->Jumps(), 1);
    StepSeconds(1.2);
    world->GetInput().PushKeyDown(Engine::Key::Space);
    Step();
    world->GetInput().PushKeyUp(Engine::Key::Space);
    EXPECT_EQ(Jump()->Jumps(), 2);
}

TEST_F(RunnerPiecesTest, APadThrowsTheRunnerHigherThanAJump) {
    // The second level has a pad over a gap no jump can clear.
    Start(1, true);
    float highest = 0.0f;
    for (int i = 0; i < 60 * 40 && State() != Core::RunState::RunEnding; ++i) {
        Step();
        highest = std::max(highest, RunnerPosition().y);
    }
    EXPECT_TRUE(Manager()->LastRunWon());
    // A jump at 6 m/s rises 1.8 m; the pad's 9 m/s about 4.1 m.
    EXPECT_GT(highest, 3.5f);
}

TEST_F(RunnerPiecesTest, TheProgressBarStartsEmptyAndStopsWhenTheRunnerFalls) {
    // The second level's first gap drops a runner that never jumps.
    Start(1, false);
    UI::HyperCasualUI* ui = UI::HyperCasualUI::I.Get();
    StepSeconds(4.0);
    EXPECT_EQ(ui->ProgressAmount(), 0.0f) << "the runner stands at its start, not at the track's";
    Tap();
    float overTrack = 0.0f;
    for (int i = 0; i < 60 * 10 && State() != Core::RunState::RunEnding; ++i) {
        Step();
        if (RunnerPosition().y >= -0.5f) overTrack = ui->ProgressAmount();
    }
    ASSERT_EQ(State(), Core::RunState::RunEnding);
    EXPECT_GT(overTrack, 0.0f);
    StepSeconds(2.0);
    EXPECT_EQ(ui->ProgressAmount(), overTrack) << "flying on while falling is no way made";
    auto* lose = dynamic_cast<UI::LosePanel*>(ui->ActiveElement(UI::UIElementType::LosePanel));
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->IsShowing());
    EXPECT_EQ(lose->failedText->text, "You fell!");
}

} // namespace
