// The runner sample played in-process: the bot finishes every generated level, and a runner left alone
// after the start crashes or falls.

#include "RunnerSampleFixture.h"

#include "samples/runner/RunnerOutcome.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace Tallowmere;
using Tallowmere::Testing::RunnerSampleFixture;

namespace {

class RunnerPlayTest : public RunnerSampleFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RunnerPlayTest, TheBotFinishesTheLevel) {
    Start(GetParam(), true);
    ASSERT_TRUE(RunUntilDecided(60.0)) << "at z " << RunnerPosition().z;
    EXPECT_TRUE(Manager()->LastRunWon()) << "at z " << RunnerPosition().z << ", " << bot->Jumps() << " jumps";
    EXPECT_GT(Manager()->RunCoins(), 0);
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, RunnerPlayTest, ::testing::Range(0, 4));

TEST_F(RunnerSampleFixture, ARunnerLeftAloneAfterTheStartIsLost) {
    Start(0, false);
    StepSeconds(4.0);
    Manager()->StartRun();
    ASSERT_TRUE(RunUntilDecided(30.0));
    EXPECT_FALSE(Manager()->LastRunWon());
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "level False"), 1);
}

} // namespace
