// The pooled waits: four made on first use, one more only when the stack is empty, a wait back on its
// stack (and handed out again) only after it reported done, game time and real time.

#include "framework/Core/BetterWaitForSeconds.h"

#include "tests/support/WorldFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Core::BetterWaitForSeconds;

namespace {

using Pool = BetterWaitForSeconds::Pool;

// Runs sequences that wait on a pool of the test's own and notes when each goes on.
class Waiter final : public Component {
public:
    Pool* pool = nullptr;
    std::vector<double> resumedAt;
    std::vector<CustomWait*> used;

    Sequence WaitOnce(float seconds) {
        CustomWait& wait = pool->Request(seconds);
        used.push_back(&wait);
        co_await wait;
        resumedAt.push_back(Time::GameTimeExact());
    }
    Sequence WaitRealtime(float seconds) {
        co_await BetterWaitForSeconds::WaitRealtime(seconds);
        resumedAt.push_back(Time::RealtimeExact());
    }
    Sequence WaitGameTime(float seconds) {
        co_await BetterWaitForSeconds::Wait(seconds);
        resumedAt.push_back(Time::GameTimeExact());
    }
};

class BetterWaitForSecondsTest : public Tallowmere::Testing::WorldFixture {
protected:
    ~BetterWaitForSecondsTest() override { Time::SetTimeScale(1.0f); }

    Waiter* MakeWaiter(Pool& pool) {
        auto* waiter = Create("Waiter")->AddComponent<Waiter>();
        waiter->pool = &pool;
        return waiter;
    }
};

TEST_F(BetterWaitForSecondsTest, FourAreMadeOnFirstUseAndOneMoreOnlyWhenTheStackIsEmpty) {
    Pool pool(BetterWaitForSeconds::Clock::GameTime);
    EXPECT_EQ(pool.Made(), 0) << "nothing before the first request";
    Waiter* waiter = MakeWaiter(pool);
    waiter->StartSequence(waiter->WaitOnce(1.0f));
    EXPECT_EQ(pool.Made(), BetterWaitForSeconds::_poolInitialSize);
    EXPECT_EQ(pool.Available(), 3);
    for (int i = 0; i < 3; ++i)
        waiter->StartSequence(waiter->WaitOnce(1.0f));
    EXPECT_EQ(pool.Made(), 4);
    EXPECT_EQ(pool.Available(), 0);
    waiter->StartSequence(waiter->WaitOnce(1.0f));
    EXPECT_EQ(pool.Made(), 5) << "an empty stack makes a new one";

    StepSeconds(1.1);
    ASSERT_EQ(waiter->resumedAt.size(), 5u);
    EXPECT_EQ(pool.Available(), 5) << "every wait is back once it reported done";
    waiter->StartSequence(waiter->WaitOnce(1.0f));
    EXPECT_EQ(pool.Made(), 5) << "the stack is used before anything is made";
}

TEST_F(BetterWaitForSecondsTest, AWaitIsHandedOutAgainOnlyAfterItReportedDone) {
    Pool pool(BetterWaitForSeconds::Clock::GameTime);
    Waiter* waiter = MakeWaiter(pool);
    waiter->StartSequence(waiter->WaitOnce(0.5f));
    CustomWait* first = waiter->used.back();
    StepSeconds(0.3);
    // Three more requests while the first waits: none of them is the first.
    for (int i = 0; i < 3; ++i) {
        waiter->StartSequence(waiter->WaitOnce(2.0f));
        EXPECT_NE(waiter->used.back(), first);
    }
    StepSeconds(0.3);
    ASSERT_EQ(waiter->resumedAt.size(), 1u);
    EXPECT_FALSE(first->KeepWaiting()) << "done stays done";
    EXPECT_EQ(pool.Available(), 1) << "and it is on the stack once, not twice";
    waiter->StartSequence(waiter->WaitOnce(2.0f));
    EXPECT_EQ(waiter->used.back(), first) << "the wait that reported done is the one reused";
    EXPECT_TRUE(first->KeepWaiting()) << "with its new deadline";

    // A stopped sequence's wait never reports done, so it never goes back to be shared by two sequences.
    Pool other(BetterWaitForSeconds::Clock::GameTime);
    Waiter* stopped = MakeWaiter(other);
    SequenceHandle handle = stopped->StartSequence(stopped->WaitOnce(0.1f));
    handle.Stop();
    StepSeconds(0.5);
    EXPECT_EQ(other.Available(), 3);
}

TEST_F(BetterWaitForSecondsTest, WaitCountsGameTimeAndWaitRealtimeTheClock) {
    Waiter* waiter = Create("Waiter")->AddComponent<Waiter>();
    Time::SetTimeScale(0.5f);
    Step();
    const double realStart = Time::RealtimeExact();
    const double gameStart = Time::GameTimeExact();
    waiter->StartSequence(waiter->WaitRealtime(1.0f));
    waiter->StartSequence(waiter->WaitGameTime(1.0f));
    StepSeconds(1.1);
    ASSERT_EQ(waiter->resumedAt.size(), 1u) << "only the real-time wait is over after one real second";
    EXPECT_NEAR(waiter->resumedAt[0] - realStart, 1.0, kFrame + 1e-6);
    StepSeconds(1.0);
    ASSERT_EQ(waiter->resumedAt.size(), 2u);
    EXPECT_NEAR(waiter->resumedAt[1] - gameStart, 1.0, kFrame);

    // Real time runs while the game is frozen.
    Time::SetTimeScale(0.0f);
    waiter->StartSequence(waiter->WaitRealtime(0.5f));
    waiter->StartSequence(waiter->WaitGameTime(0.5f));
    StepSeconds(0.6);
    EXPECT_EQ(waiter->resumedAt.size(), 3u);
}

} // namespace
