// Enemies in a small level: waiting for their conditions, running at the player's feet, the attack, the
// hit by "Attack" colliders during the run only, death with its coins, ragdoll, events and removal.

#include "tests/game/EnemyFixture.h"

#include "game/Game/Enemies/ProjectileEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;
using Tallowmere::Core::PlayerPose;
using Tallowmere::Testing::HeldCondition;
using Tallowmere::Testing::ReactionProbe;

namespace {

// Tests single enemies built in code rather than from content, stepping the game frame by frame
// and reading the enemy's flags, physics bodies, animator state and log. ShowLevel comes first in
// each test, since CreateEnemy needs the active level as parent and the burst template it makes.
// Enemies die in one of two ways here: a Hammer overlaps them and the next steps deliver the
// contact, or EnemyDefeated is called directly when the contact is not the point. Tests that loop
// over cases call Restart so that the next ShowLevel begins anew.
class EnemyTest : public Tallowmere::Testing::EnemyFixture {};

TEST_F(EnemyTest, TwoHammersInOneFrameDefeatTheEnemyOnce) {
    ShowLevel();
    StartRun();
    EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f}, 3.0f);
    int deaths = 0;
    rig.enemy->OnEnemyDeath.Add([&] { ++deaths; });
    rig.enemy->OnDeath.AddCall(Noting("death reaction"));
    // Lets the first-frame handlers run and the body settle, so the check below confirms the
    // animated state that death must later reverse.
    Step(10);
    ExpectRagdoll(rig, false);

    const Vector3 at = rig.object->transform()->Position();
    // Each hammer has radius 0.3 and sits 0.2 to one side, so both reach well inside the 0.4
    // radius capsule and touch it in the same step. Every count below would double if the second
    // contact were handled as another death.
    Hammer(at + Vector3(0.2f, 1.0f, 0.0f));
    Hammer(at + Vector3(-0.2f, 1.0f, 0.0f));
    Step();
    EXPECT_TRUE(rig.enemy->_isDead);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(ReactionProbe::Count("death reaction"), 1);
    EXPECT_EQ(haptics.Count(HapticKind::SoftImpact), 1);
    EXPECT_EQ(Level()->gameObject()->GetComponentsInChildren<CoinDrop>().size(), 1u) << "one burst";
    EXPECT_EQ(CoinsBelow(Level()).size(), 3u);
    ExpectRagdoll(rig, true);
    EXPECT_FALSE(rig.mover->isRunning);

    // The limbs fall under physics; the enemy goes five seconds after its death.
    const float chestStart = rig.limbs[1]->Position().y;
    StepSeconds(2.0);
    EXPECT_LT(rig.limbs[1]->Position().y, chestStart - 0.3f);
    // A Ref reads as empty once its object is destroyed, whereas the raw pointer in the rig would
    // dangle.
    Ref<GameObject> object = rig.object;
    // About 4.9 s have passed since death after this wait and 5.1 s after the next, which brackets
    // the five-second removal.
    StepSeconds(2.9);
    EXPECT_TRUE(object);
    StepSeconds(0.2);
    EXPECT_FALSE(object);
    EXPECT_EQ(deaths, 1);
}

TEST_F(EnemyTest, OnlyAttackCollidersDuringTheRunDefeatAnEnemy) {
    struct Case {
        const char* name;
        bool startRun;
        bool decided;
        const char* tag;
        bool defeated;
    };
    // Each refused case changes one thing from the last row, which alone defeats the enemy: the
    // run not started, the level already decided, or a different tag on the same sphere.
    const Case cases[] = {
        {"before the run", false, false, "Attack", false},
        {"after the decision", true, true, "Attack", false},
        {"another tag", true, false, "Hammer", false},
        {"during the run", true, false, "Attack", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene = ShowLevel();
        if (c.startRun) StartRun();
        if (c.decided) scene.game->FinishLevel(false);
        EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f});
        Step(2);
        Hammer({0.0f, 1.0f, 0.0f}, c.tag);
        Step(3);
        EXPECT_EQ(rig.enemy->_isDead, c.defeated);
        EXPECT_EQ(CoinsBelow(Level()).empty(), !c.defeated);
        EXPECT_EQ(rig.animator->IsEnabled(), !c.defeated);
        Restart();
        // The recorder belongs to the fixture, not to the scene, so its requests would otherwise
        // carry over into the next case.
        haptics.requests.clear();
    }
}

TEST_F(EnemyTest, AnEnemyWaitsForItsConditionsThenRunsAtThePlayersFeet) {
    Scene scene = ShowLevel({0.0f, 0.0f, -20.0f});
    EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f});
    auto* gate = Create("Gate", Level())->AddComponent<HeldCondition>();
    gate->holds = false;
    // Set before the first step, so the enemy never has a frame with an empty list, which would
    // count as fulfilled and let it run.
    rig.enemy->MoveCondition = {gate};
    rig.mover->speed = 4.0f;
    Step(10);
    EXPECT_FALSE(rig.enemy->_isRunning) << "the run has not started";
    // Conditions are not even asked before the run starts, so a condition with side effects in
    // Evaluate stays untouched until then.
    EXPECT_EQ(gate->evaluations, 0);

    StartRun();
    Step(10);
    EXPECT_FALSE(rig.enemy->_isRunning);
    EXPECT_GT(gate->evaluations, 0);
    gate->holds = true;
    Step();
    EXPECT_TRUE(rig.enemy->_isRunning);
    EXPECT_TRUE(rig.mover->isRunning);
    EXPECT_TRUE(rig.animator->GetBool("Run"));
    const int evaluated = gate->evaluations;
    StepSeconds(1.0);
    EXPECT_EQ(gate->evaluations, evaluated) << "a running enemy no longer asks";
    // Towards the feet at the mover's speed, facing the player upright.
    const Vector3 toFeet = Vec::Normalized(PlayerPose::FeetPosition - rig.object->transform()->Position());
    // The player is 20 units away along negative z, so the expected velocity is close to (0, 0,
    // -4).
    EXPECT_NEAR(Vec::Distance(rig.body->Velocity(), toFeet * 4.0f), 0.0f, 0.3f);
    EXPECT_NEAR(rig.object->transform()->Forward().z, -1.0f, 1e-3f);
    // One second at speed 4 covers about 4 units from the origin; the limit of 3 leaves room for
    // getting up to speed.
    EXPECT_LT(rig.object->transform()->Position().z, -3.0f);

    // The level is decided: the enemy stops and does not start again.
    scene.game->FinishLevel(true);
    EXPECT_FALSE(rig.mover->isRunning);
    EXPECT_FALSE(rig.animator->GetBool("Run"));
    StepSeconds(0.5);
    EXPECT_FALSE(rig.mover->isRunning);
    EXPECT_NEAR(Vec::Magnitude(rig.body->Velocity()), 0.0f, 0.3f);
}

TEST_F(EnemyTest, AStationaryEnemyNeverRunsAndAnEmptyConditionListHolds) {
    for (bool stationary : {true, false}) {
        SCOPED_TRACE(stationary);
        ShowLevel();
        StartRun();
        EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f});
        // The two passes differ only in this flag. CreateEnemy sets no conditions, so the second
        // pass shows that an empty list lets the enemy run, and the first that the flag outweighs
        // it.
        rig.enemy->isStationary = stationary;
        Step(3);
        EXPECT_EQ(rig.enemy->_isRunning, !stationary);
        Restart();
    }
}

TEST_F(EnemyTest, TheAttackPlaysOnceWithinReachOfTheFeetInAnyState) {
    ShowLevel({0.0f, 0.0f, -6.0f});
    EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f});
    rig.enemy->_attackDistance = 5.0f;
    // The feet are 6 units away and the reach is 5, so nothing may happen yet; moving the player
    // to 4.9 crosses the limit.
    Step(5);
    EXPECT_FALSE(rig.enemy->_attacked);
    PlacePlayer({0.0f, 0.0f, -4.9f}); // within the attack distance, before the run
    Step();
    EXPECT_TRUE(rig.enemy->_attacked);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
    // Long enough for the 0.5 s attack clip to end and return to Idle. The player is still within
    // reach, so a trigger set again each frame would show up as another Attack.
    StepSeconds(1.0);
    EXPECT_FALSE(rig.animator->GetCurrentAnimatorStateInfo().IsName("Attack")) << "played once";
    EXPECT_FALSE(rig.enemy->IsDead()) << "the attack itself decides nothing";
}

TEST_F(EnemyTest, ADeadEnemyKeepsFacingThePlayerWithoutMovingAndNeverStartsRunning) {
    ShowLevel({0.0f, 0.0f, -20.0f});
    StartRun();
    EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f});
    auto* gate = Create("Gate", Level())->AddComponent<HeldCondition>();
    gate->holds = false;
    rig.enemy->MoveCondition = {gate};
    Step(2);
    rig.enemy->EnemyDefeated(); // killed while it waited
    // Opens the gate only after death, so the dead flag is all that can keep the enemy from
    // running.
    gate->holds = true;
    Step(5);
    EXPECT_FALSE(rig.enemy->_isRunning);
    EXPECT_FALSE(rig.mover->isRunning);

    PlacePlayer({20.0f, 0.0f, 0.0f});
    Step(3);
    // The player now stands along positive x, so turning towards it takes the forward axis from -z
    // to +x.
    EXPECT_NEAR(rig.object->transform()->Forward().x, 1.0f, 1e-3f);
    EXPECT_EQ(rig.body->Velocity(), Vector3(0.0f));
    EXPECT_NEAR(rig.object->transform()->Position().z, 0.0f, 1e-4f);
}

TEST_F(EnemyTest, AnEnemyDefeatedBeforeItsFirstFrameStaysARagdoll) {
    ShowLevel();
    StartRun();
    EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f});
    rig.enemy->EnemyDefeated(); // in the frame it was created, before any first-frame handler
    ExpectRagdoll(rig, true);
    // These steps run the first-frame handlers, which must not put the animated body back over the
    // ragdoll.
    Step(3);
    ExpectRagdoll(rig, true);
    EXPECT_EQ(rig.ragdoll->ragdollRbs.size(), 3u) << "the root's body and the two limbs";
    // The pelvis and chest boxes; the root's capsule and trigger are kept in the separate list
    // checked next, because the two sets are switched in opposite directions.
    EXPECT_EQ(rig.ragdoll->ragdollColliders.size(), 2u);
    EXPECT_EQ(rig.ragdoll->objectColliders.size(), 2u);
}

// A missing entry in a gating list never holds, as in a level's win conditions and a player motion's.
TEST_F(EnemyTest, AMissingMoveConditionNeverHolds) {
    for (bool projectile : {false, true}) {
        SCOPED_TRACE(projectile ? "projectile enemy" : "enemy");
        ShowLevel({0.0f, 0.0f, -20.0f});
        StartRun();
        EnemyRig rig =
            projectile ? CreateEnemy<ProjectileEnemy>({0.0f, 0.0f, 0.0f}) : CreateEnemy({0.0f, 0.0f, 0.0f});
        if (projectile) static_cast<ProjectileEnemy*>(rig.enemy)->stopDistance = 5.0f;
        auto* open = Create("Open", Level())->AddComponent<HeldCondition>();
        auto* lost = Create("Lost", Level())->AddComponent<HeldCondition>();
        rig.enemy->MoveCondition = {open, lost};
        Object::DestroyImmediate(lost);
        StepSeconds(1.0);
        EXPECT_FALSE(rig.enemy->_isRunning);
        EXPECT_FALSE(rig.mover->isRunning);
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << "reported once";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "condition in MoveCondition"));
        Restart();
        log.Clear();
    }
}

TEST_F(EnemyTest, MissingAuthoredReferencesAreReportedOnceAndSkipped) {
    ShowLevel({0.0f, 0.0f, -3.0f});
    StartRun();
    EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f});
    rig.enemy->_coinDropper = nullptr;
    rig.enemy->ragdollController = nullptr;
    // The enemy and its ragdoll controller both refer to this animator, so destroying it tests a
    // reference that was set and then lost, unlike the null ones above.
    Object::DestroyImmediate(rig.animator); // destroyed: the reference reads absent
    rig.dropper->_coinDropTemplate = {};
    Step(30); // runs and attacks without its animator
    EXPECT_TRUE(rig.enemy->_isRunning);
    EXPECT_TRUE(rig.enemy->_attacked);
    EXPECT_EQ(
        log.Count(LogLevel::Warning,
                  "Enemy on 'Runner' has no enemyAnimator: its attack and run animations are not played"),
        1);
    // Placed at the enemy's current position, as it has been running for 30 steps.
    Hammer(rig.object->transform()->Position() + Vector3(0.0f, 1.0f, 0.0f));
    Step(3);
    EXPECT_TRUE(rig.enemy->_isDead);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Enemy on 'Runner' has no _coinDropper: it drops no coins"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Enemy on 'Runner' has no ragdollController: it dies without falling as a ragdoll"),
              1);
    EXPECT_FALSE(rig.mover->isRunning);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);

    // A dropper without its burst template, and a ragdoll without its animator.
    EnemyRig other = CreateEnemy({5.0f, 0.0f, 0.0f}, 2.0f, nullptr, "Other");
    other.dropper->_coinDropTemplate = {};
    other.ragdoll->animator = nullptr;
    other.enemy->EnemyDefeated();
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "CoinDropper on 'Other' has no _coinDropTemplate: it drops no coins"),
        1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RagdollController on 'Other' has no animator"));
    // The limbs still turn physical, so a missing animator does not stop the rest of the switch to
    // the ragdoll.
    EXPECT_TRUE(other.limbs[0]->IsKinematic() == false);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

} // namespace
