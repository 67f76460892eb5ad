// Coins: the burst of physical coins, resting until a clear condition is reported, the flight to the
// coin counter through the main camera's conversions, earning with modifiers, the counter on the HUD, and
// coins spawned while a level change fades out.

#include "tests/game/EnemyFixture.h"

#include "game/Game/Economy/UpgradeManager.h"
#include "game/Game/Enemies/ClearBossesCondition.h"
#include "game/Game/Enemies/ClearEnemiesCondition.h"

#include "framework/ModifierSystem/Modifier.h"

#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"

#include <cmath>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;
using Tallowmere::Core::GameManagerBase;
using Tallowmere::Core::GameResourceHolder;
using Tallowmere::Core::LevelBase;
using Tallowmere::ModifierSystem::ModifiableNumber;
using Tallowmere::ModifierSystem::Modifier;

namespace {

// Copies bursts and single coins from the fixture's templates into the current level. A copy takes
// the template's values at the moment of the call, so a test sets amounts, range or collect time
// on the template first and spawns afterwards.
class CoinTest : public Tallowmere::Testing::EnemyFixture {
protected:
    // A burst copied from the fixture's template, in the level at `position`.
    CoinDrop* Burst(Vector3 position = {0.0f, 1.0f, 0.0f}) {
        return Instantiate(TemplateRef<CoinDrop>(burstTemplate),
                           InstantiateOptions().Parent(Level()).At(position));
    }
    // One coin lying in the level.
    Coin* LoneCoin(Vector3 position = {0.0f, 0.15f, 0.0f}) {
        return Instantiate(TemplateRef<Coin>(coinTemplate->gameObject()),
                           InstantiateOptions().Parent(Level()).At(position));
    }
    // Runs frames until the coin has lifted off (at most a few).
    void StepUntilLiftOff(Coin* coin) {
        for (int i = 0; i < 5 && !coin->_isBeingCollected; ++i)
            Step();
    }
};

TEST_F(CoinTest, ABurstPushesEachCoinUpWithinItsBounds) {
    struct Case {
        float range;
        int amount;
    };
    // A range of 0 must push straight up. The amounts 0 and -2 must both give no coins, not an
    // error or a huge unsigned count.
    for (const Case c : {Case{0.5f, 5}, Case{0.0f, 4}, Case{0.5f, 0}, Case{0.5f, -2}}) {
        SCOPED_TRACE(testing::Message() << c.range << " " << c.amount);
        ShowLevel();
        // Coins of one burst start in one place: here they pass through each other, so that each
        // shows its own push.
        coinTemplate->gameObject()->SetLayer(11);
        Physics::IgnoreLayerCollision(11, 11);
        burst->_range = c.range;
        CoinDrop* drop = Burst();
        drop->Drop(c.amount);
        const std::vector<Coin*> coins = CoinsBelow(drop->transform());
        ASSERT_EQ(coins.size(), static_cast<size_t>(std::max(c.amount, 0)));
        // Makes one frame exactly one physics step, so that a velocity can be compared with the
        // impulse of a single push.
        host->SetFixedDelta(0.02);
        Step(); // one physics step: dv = F x step / m, with gravity
        for (Coin* coin : coins) {
            EXPECT_EQ(coin->transform()->Parent(), drop->transform());
            EXPECT_TRUE(coin->gameObject()->IsActiveInHierarchy());
            const Vector3 v = coin->_rb->Velocity();
            // The push lies between 100 and 200 on a mass of 1. Over 0.02 s that gives 2.0 to 4.0
            // upwards, and gravity takes off about 0.196, so the slowest coin rises at about 1.80.
            // The upper bound leaves gravity out and is slightly generous.
            EXPECT_GE(v.y, 100.0f * 0.02f - 9.81f * 0.02f - 1e-3f);
            EXPECT_LE(v.y, 200.0f * 0.02f);
            if (c.range == 0.0f) {
                // Compared without tolerance: a range of 0 makes the sideways part exactly zero,
                // not merely small.
                EXPECT_EQ(v.x, 0.0f);
                EXPECT_EQ(v.z, 0.0f);
            } else {
                // The sideways push is at most the range times the strongest push: 0.5 x 200 x
                // 0.02 = 2.0.
                EXPECT_LE(std::abs(v.x), 0.5f * 200.0f * 0.02f + 1e-3f);
            }
            EXPECT_GT(Vec::Magnitude(coin->_rb->AngularVelocity()), 0.0f) << "spinning";
        }
        Restart();
    }
}

TEST_F(CoinTest, DroppedCoinsRestUntilTheLevelIsClearedThenFlyToTheCounterAndAddTheirWorth) {
    ShowLevel({0.0f, 0.0f, -20.0f});
    Coins().SetAmount(10);
    coinTemplate->Amount.BaseValue = 2.9f; // two coins each
    int changes = 0;
    Coins().OnAmountChanged.AddListener([&](int32_t) { ++changes; });
    StartRun();
    EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f}, 3.0f);
    rig.enemy->isStationary = true;
    GameObject* clearObject = Create("Clear", Level(), false);
    auto* clear = clearObject->AddComponent<ClearEnemiesCondition>();
    clear->enemies = {rig.enemy};
    clearObject->SetActive(true); // armed as at the level's creation
    Step(2);

    Hammer(rig.object->transform()->Position() + Vector3(0.0f, 1.0f, 0.0f));
    Step(2);
    std::vector<Coin*> coins = CoinsBelow(Level());
    ASSERT_EQ(coins.size(), 3u);
    StepSeconds(3.0);
    for (Coin* coin : coins) {
        EXPECT_FALSE(coin->_isBeingCollected);
        EXPECT_LT(coin->transform()->Position().y, 1.0f) << "on the ground";
        EXPECT_LT(Vec::Magnitude(coin->_rb->Velocity()), 0.5f);
    }
    EXPECT_EQ(Coins().Amount(), 10);

    // The flight's target lies on the main camera's ray through the counter, as far from the camera (in
    // depth) as the coin is.
    const Vector3 target = coins[0]->CalculateFlyPos();
    const Vector3 targetOnScreen = camera->WorldToScreenPoint(target);
    EXPECT_NEAR(targetOnScreen.x, CoinHUD::Position.x, 0.05f);
    EXPECT_NEAR(targetOnScreen.y, CoinHUD::Position.y, 0.05f);
    EXPECT_NEAR(targetOnScreen.z,
                Vec::Distance(coins[0]->transform()->Position(), camera->transform()->Position()), 1e-3f);

    // The win check finds the level cleared: the coins lift off at the next physics step.
    ASSERT_TRUE(clear->Evaluate());
    for (Coin* coin : coins) {
        EXPECT_TRUE(coin->_isConditionMet);
        EXPECT_FALSE(coin->_isBeingCollected);
    }
    StepUntilLiftOff(coins[0]);
    // Each frame brings the coins closer to the counter on the screen, until they are earned.
    std::vector<Ref<Coin>> flying(coins.begin(), coins.end());
    std::vector<float> onScreen(coins.size(), 1e9f);
    for (int frame = 0; frame < 90 && flying[0]; ++frame) {
        for (size_t i = 0; i < coins.size(); ++i) {
            if (!flying[i]) continue;
            const Vector3 p = camera->WorldToScreenPoint(flying[i]->transform()->Position());
            const float away = Vec::Distance(Vector2(p), Vector2(CoinHUD::Position));
            EXPECT_LE(away, onScreen[i] + 2.0f) << "coin " << i << " frame " << frame;
            onScreen[i] = away;
        }
        Step();
    }
    for (size_t i = 0; i < coins.size(); ++i) {
        EXPECT_FALSE(flying[i]) << "coin " << i << " earned and removed";
        EXPECT_LT(onScreen[i], 30.0f) << "coin " << i << " reached the counter";
    }
    EXPECT_EQ(Coins().Amount(), 16);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(haptics.Count(HapticKind::SoftImpact), 4) << "the hit and each coin";
    EXPECT_EQ(counterText->text, "16");
}

TEST_F(CoinTest, ACoinLiftsOffAtTheNextPhysicsStepOnceAndFliesForItsCollectTime) {
    for (float collectTime : {1.0f, 0.5f}) {
        SCOPED_TRACE(collectTime);
        ShowLevel();
        coinTemplate->collectTime = collectTime;
        Coin* coin = LoneCoin();
        Step(30);
        ClearBossesCondition::OnAnyConditionIsMet.Raise(); // a met bosses condition readies coins too
        EXPECT_FALSE(coin->_isBeingCollected) << "not at once";
        StepUntilLiftOff(coin);
        ASSERT_TRUE(coin->_isBeingCollected);
        const double liftOff = Time::GameTimeExact();
        const Vector3 start = coin->_startingPos;
        // A second report, from the other kind of condition, arrives in mid-flight. If it
        // restarted the flight, the starting position would move and the coin would arrive late.
        ClearEnemiesCondition::OnAnyConditionIsMet.Raise();
        Ref<Coin> alive = coin;
        // The limit of two seconds ends the loop even when the coin is never earned; the check
        // after it then fails instead of the test hanging.
        while (alive && Time::GameTimeExact() - liftOff < 2.0) {
            Step();
            // Asked again because the step just taken may have been the one that removed the coin.
            if (alive) {
                EXPECT_EQ(alive->_startingPos, start) << "the flight starts once";
            }
        }
        EXPECT_FALSE(alive);
        // Removal is noticed only at the end of a whole frame, so the measured time can miss the
        // collect time by a little.
        EXPECT_NEAR(Time::GameTimeExact() - liftOff, collectTime, 0.04);
        EXPECT_EQ(Coins().Amount(), 1) << "earned once";
        Restart();
    }
}

TEST_F(CoinTest, EarningAddsTheTruncatedWorthUnlessTheBalanceWouldLeaveItsRange) {
    struct Case {
        float worth;
        int before;
        int after;
        int changes;
        bool withUpgrade; // an upgrade adds 1.5 to the worth
    };
    const Case cases[] = {
        {2.9f, 0, 2, 1, false}, {-2.9f, 5, 3, 1, false}, {-10.0f, 5, 5, 0, false},
        {0.0f, 5, 5, 0, false}, {1.0f, 0, 2, 1, true},   {std::nanf(""), 7, 7, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worth);
        ShowLevel();
        if (c.withUpgrade) {
            auto* upgrades = Create("Upgrades")->AddComponent<UpgradeManager>();
            upgrades->ModifierHandler->AddModifier(Modifier("Coin value", 0.0f, 0.0f, 1.5f, true), "Amount",
                                                   "Coin");
        }
        Coins().SetAmount(c.before);
        int changes = 0;
        Coins().OnAmountChanged.AddListener([&](int32_t) { ++changes; });
        coinTemplate->Amount.BaseValue = c.worth;
        Coin* coin = LoneCoin();
        coin->Earn();
        EXPECT_EQ(Coins().Amount(), c.after);
        EXPECT_EQ(changes, c.changes);
        EXPECT_TRUE(coin->_isEarned);
        Ref<Coin> gone = coin;
        Step();
        EXPECT_FALSE(gone);
        Restart();
    }
}

TEST_F(CoinTest, TheDropperDropsItsModifiedAmountWhereTheEnemyStands) {
    ShowLevel();
    auto* upgrades = Create("Upgrades")->AddComponent<UpgradeManager>();
    upgrades->ModifierHandler->AddModifier(Modifier("More coins", 0.0f, 0.0f, 1.5f, true), "Amount",
                                           "CoinDrop");
    StartRun();
    EnemyRig rig = CreateEnemy({4.0f, 0.0f, 2.0f}, 2.0f); // 2 + 1.5 = 3.5: three coins
    rig.enemy->isStationary = true;
    Step(2);
    // Read before the defeat, so the burst is compared with where the enemy stood when it died.
    const Vector3 at = rig.object->transform()->Position();
    rig.enemy->EnemyDefeated();
    std::vector<CoinDrop*> bursts = Level()->gameObject()->GetComponentsInChildren<CoinDrop>();
    ASSERT_EQ(bursts.size(), 1u);
    // The burst hangs below the level and not below the enemy, so the coins do not go when the
    // dead enemy is removed.
    EXPECT_EQ(bursts[0]->transform()->Parent(), Level());
    EXPECT_LT(Vec::Distance(bursts[0]->transform()->Position(), at), 1e-4f);
    EXPECT_EQ(CoinsBelow(bursts[0]->transform()).size(), 3u);
}

TEST_F(CoinTest, CoinsDroppedWhileTheLevelFadesOutStayInTheirLevel) {
    Scene scene = ShowLevel();
    StartRun();
    EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f}, 3.0f);
    rig.enemy->isStationary = true;
    // Taken before NextLevel, which makes the next level the active one at once. From then on the
    // old level must be named explicitly, as the hammer below does.
    Transform* level = Level();
    Step(2);
    scene.game->NextLevel();
    Step(3); // the fade to black runs; the next level waits inactive
    LevelBase* next = GameManagerBase::I->ActiveLevel();
    ASSERT_NE(next->transform(), level) << "the active level is already the next one";
    ASSERT_FALSE(next->gameObject()->IsActiveInHierarchy());

    Hammer(rig.object->transform()->Position() + Vector3(0.0f, 1.0f, 0.0f), "Attack", level);
    Step(2); // the old level still plays under the fade: the enemy is struck
    ASSERT_TRUE(rig.enemy->IsDead());
    std::vector<Coin*> coins = CoinsBelow(level);
    ASSERT_EQ(coins.size(), 3u);
    for (Coin* coin : coins)
        EXPECT_TRUE(coin->gameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(CoinsBelow(next->transform()).empty());
    // The coins are destroyed together with their level, so they are watched through Refs and not
    // through the plain pointers.
    std::vector<Ref<Coin>> dropped(coins.begin(), coins.end());

    FinishLevelChange();
    for (const Ref<Coin>& coin : dropped)
        EXPECT_FALSE(coin) << "gone with their level";
    EXPECT_TRUE(CoinsBelow(Level()).empty());
}

TEST_F(CoinTest, TheCounterShowsTheBalanceAndPublishesItsScreenPosition) {
    ShowLevel();
    const Vector3 pivot = counterText->transform()->Position();
    EXPECT_EQ(CoinHUD::Position, pivot);
    // 540 - 100 = 440, allowed to be off by one pixel.
    EXPECT_NEAR(pivot.x, 540.0f - 200.0f * 0.5f, 1.0f) << "its pivot in screen pixels";
    EXPECT_EQ(counterText->text, "0");
    Coins().Earn(25);
    EXPECT_EQ(counterText->text, "25") << "follows every change of the balance";
    // Spoils the text without touching the balance, so that only UpdateCoinHUD itself can bring
    // "25" back.
    counterText->text = "?";
    counter->UpdateCoinHUD();
    EXPECT_EQ(counterText->text, "25");

    counter->_coinValueText = nullptr;
    // Two changes of the balance but a single warning: a missing text is reported once, not at
    // each update.
    Coins().Earn(1);
    Coins().Earn(1);
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "CoinHUD on 'Coins' has no _coinValueText: the balance is not shown"),
        1);
}

TEST_F(CoinTest, WithoutAMainCameraOrACoinHolderACoinIsStillEarnedAndRemoved) {
    ShowLevel();
    Object::DestroyImmediate(camera->gameObject());
    Coin* coin = LoneCoin({2.0f, 0.15f, 0.0f});
    Step(10);
    const Vector3 resting = coin->transform()->Position();
    ClearEnemiesCondition::OnAnyConditionIsMet.Raise();
    Ref<Coin> alive = coin;
    // Without a camera there is no point on the screen to fly to. The coin is still earned and
    // removed, so a missing camera costs the player nothing.
    StepSeconds(1.2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Coins().Amount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Coin on 'Coin' has no main camera: it is earned where it lies"),
              1);
    (void)resting;

    // With the holder gone there is no balance to add to. The coin must still mark itself as
    // earned, and both missing parts are reported as warnings, never as errors.
    Object::DestroyImmediate(GameResourceHolder::I->gameObject());
    Coin* late = LoneCoin();
    late->Earn();
    EXPECT_TRUE(late->_isEarned);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Coin on 'Coin' has no coin holder: its worth is lost"), 1);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

} // namespace
