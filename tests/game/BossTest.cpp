// Bosses: counted hits behind the cooldown, one authored reaction per counted hit, death by a reaction,
// running once the conditions hold; the hit bridge; the carried enemy.

#include "tests/game/EnemyFixture.h"

#include "game/Game/Enemies/EnemyOnShoulder.h"
#include "game/Game/Enemies/InvokeOnAttacked.h"

#include "engine/core/GameObject.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;
using Tallowmere::Testing::HeldCondition;
using Tallowmere::Testing::ReactionProbe;

namespace {

// Builds its boss by hand on top of the enemy fixture. Hits arrive either as real hammer
// collisions, which the InvokeOnAttacked bridge forwards to IncrementHitCount, or as direct calls
// to IncrementHitCount and Die. The reactions write into ReactionProbe's journal, so both their
// number and their order can be compared.
class BossTest : public Tallowmere::Testing::EnemyFixture {
protected:
    // Plain pointers to components of one boss object. They own nothing and are valid only while
    // that object exists, so a test that outlives the boss must hold a Ref instead.
    struct BossRig {
        BossScript* boss = nullptr;
        InvokeOnAttacked* bridge = nullptr;
        WalkTowardsPlayer* mover = nullptr;
        Animator* animator = nullptr;
    };

    // A boss at the origin of the level with a body, a trigger, an InvokeOnAttacked that counts "Attack"
    // hits and three reactions; the third ends the boss.
    BossRig CreateBoss() {
        BossRig rig;
        // Created inactive, so that the references, reactions and tags set below are complete
        // before SetActive brings the components to life.
        GameObject* object = Create("Boss", Level(), false);
        object->SetTag("Enemy");
        object->AddComponent<Rigidbody>()->SetFreezeRotation(true);
        auto* trigger = object->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({2.0f, 3.0f, 2.0f});
        trigger->SetCenter({0.0f, 1.5f, 0.0f});
        // The trigger spans y 0 to 3 and x -1 to 1 and catches the hammers, but a trigger holds
        // nothing up. This thin solid box, y 0 to 0.2, gives the body something to stand on.
        auto* feet = object->AddComponent<BoxCollider>();
        feet->SetSize({1.5f, 0.2f, 1.5f});
        feet->SetCenter({0.0f, 0.1f, 0.0f});
        rig.mover = object->AddComponent<WalkTowardsPlayer>();
        rig.animator = object->AddComponent<Animator>();
        rig.animator->SetController(EnemyController());
        rig.boss = object->AddComponent<BossScript>();
        rig.boss->walkTowardsPlayer = rig.mover;
        rig.boss->animator = rig.animator;
        rig.boss->events.resize(3);
        for (int i = 0; i < 3; ++i)
            rig.boss->events[static_cast<size_t>(i)].AddCall(Noting("reaction " + std::to_string(i)));
        // Added after the note, because calls run in the order they were added: the journal shows
        // "reaction 2" before the "death reaction" that Die sets off.
        rig.boss->events[2].AddCall(EventCall::Bind(rig.boss, "Die"));
        rig.boss->OnDeath.AddCall(Noting("death reaction"));
        rig.bridge = object->AddComponent<InvokeOnAttacked>();
        // InvokeOnce is left alone, so the bridge passes on repeated hits and it is the boss's own
        // cooldown that has to filter them.
        rig.bridge->_collisionTags = {"Attack"};
        rig.bridge->OnAttacked.AddCall(EventCall::Bind(rig.boss, "IncrementHitCount"));
        object->SetActive(true);
        return rig;
    }
};

TEST_F(BossTest, HitsWithinTheCooldownCountOnceAndHitsBeyondTheReactionsAreIgnored) {
    ShowLevel();
    StartRun();
    BossRig rig = CreateBoss();
    // Keeps the boss at the origin, so the hammer positions below stay inside its trigger.
    rig.boss->isStationary = true;
    int damaged = 0;
    int deaths = 0;
    rig.boss->OnBossDamaged.Add([&] { ++damaged; });
    rig.boss->OnBossDeath.Add([&] { ++deaths; });
    Step(3);

    // Three hammers within half a second: one counted hit.
    Hammer({0.5f, 1.0f, 0.0f});
    Step(6);
    Hammer({-0.5f, 1.0f, 0.0f});
    Step(6);
    Hammer({0.0f, 2.0f, 0.5f});
    Step(6);
    EXPECT_EQ(rig.boss->_hitCount, 1);
    EXPECT_EQ(damaged, 1);
    // The tap belongs to the counted hit: the two hammers swallowed by the cooldown give no
    // feedback either.
    EXPECT_EQ(haptics.Count(HapticKind::SoftImpact), 1);
    EXPECT_EQ(ReactionProbe::Journal(), std::vector<std::string>({"reaction 0"}));

    // After the cooldown each hit runs the next reaction; the third ends the boss.
    StepSeconds(0.5);
    rig.boss->IncrementHitCount();
    StepSeconds(0.6);
    // The third counted hit runs the reaction at index 2, which calls Die from inside
    // IncrementHitCount. The death is therefore visible at once, without a step in between.
    rig.boss->IncrementHitCount();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(rig.boss->IsDead());
    EXPECT_FALSE(rig.mover->isRunning);
    EXPECT_EQ(ReactionProbe::Journal(),
              std::vector<std::string>({"reaction 0", "reaction 1", "reaction 2", "death reaction"}));

    // A fourth hit has no reaction: nothing happens.
    StepSeconds(0.6);
    // The cooldown has passed again, so only the used-up reaction list or the death can stop this
    // hit. The count stays at 3, the number of reactions.
    rig.boss->IncrementHitCount();
    EXPECT_EQ(rig.boss->_hitCount, 3);
    EXPECT_EQ(damaged, 3);
    EXPECT_EQ(ReactionProbe::Journal().size(), 4u);
    rig.boss->Die(); // another reaction that ends it: one death
    EXPECT_EQ(deaths, 1);

    // The Ref turns empty when the boss is destroyed, where rig.boss would dangle. With the 0.6
    // seconds already stepped, the checks fall 4.6 and 6.1 seconds after the death, on either side
    // of the five.
    Ref<BossScript> boss = rig.boss;
    StepSeconds(4.0);
    EXPECT_TRUE(boss);
    StepSeconds(1.5);
    EXPECT_FALSE(boss) << "removed five seconds after its death";
}

TEST_F(BossTest, ABossRunsOnceItsConditionsHoldDuringTheRun) {
    Scene scene = ShowLevel();
    BossRig rig = CreateBoss();
    auto* gate = Create("Gate", Level())->AddComponent<HeldCondition>();
    gate->holds = false;
    rig.boss->MoveCondition = {gate};
    Step(5);
    EXPECT_FALSE(rig.boss->_isRunning);
    StartRun();
    Step(5);
    EXPECT_FALSE(rig.boss->_isRunning);
    // A lost gate never holds: the boss waits.
    auto* lost = Create("Lost", Level())->AddComponent<HeldCondition>();
    rig.boss->MoveCondition = {lost, gate};
    Object::DestroyImmediate(lost);
    gate->holds = true;
    Step(5);
    EXPECT_FALSE(rig.boss->_isRunning);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    rig.boss->MoveCondition = {gate};
    Step();
    EXPECT_TRUE(rig.boss->_isRunning);
    EXPECT_TRUE(rig.mover->isRunning);
    EXPECT_TRUE(rig.animator->GetBool("Run"));

    scene.game->FinishLevel(false);
    EXPECT_FALSE(rig.mover->isRunning);
    EXPECT_FALSE(rig.animator->GetBool("Run"));
    Step(5);
    EXPECT_FALSE(rig.mover->isRunning);
}

TEST_F(BossTest, AStationaryOrDeadBossNeverStartsRunning) {
    ShowLevel();
    StartRun();
    BossRig still = CreateBoss();
    still.boss->isStationary = true;
    BossRig dead = CreateBoss();
    // Killed before its first frame, so there is no moment in which it could have started to run.
    dead.boss->Die();
    Step(5);
    EXPECT_FALSE(still.boss->_isRunning);
    EXPECT_FALSE(dead.boss->_isRunning);
    EXPECT_FALSE(dead.mover->isRunning);
}

TEST_F(BossTest, TheHitBridgeAnswersContactsAndTriggersOfItsTags) {
    ShowLevel();
    // A solid target answering once: a contact of a falling body.
    GameObject* solid = Create("Solid", Level());
    solid->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    solid->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    auto* once = solid->AddComponent<InvokeOnAttacked>();
    once->_collisionTags = {"Attack", "Hammer"};
    once->InvokeOnce = true;
    once->OnAttacked.AddCall(Noting("solid"));
    // The ball starts with its underside at 2.8 and the target's top is at 1.5. Falling 1.3 units
    // takes about half a second, so one second covers the contact.
    auto drop = [&](const char* tag, float x) {
        GameObject* body = Create("Falling", Level());
        body->SetTag(tag);
        body->transform()->SetPosition({x, 3.0f, 0.0f});
        body->AddComponent<SphereCollider>()->SetRadius(0.2f);
        body->AddComponent<Rigidbody>();
        StepSeconds(1.0);
    };
    drop("Untagged", 0.0f);
    EXPECT_EQ(ReactionProbe::Count("solid"), 0);
    drop("Hammer", 0.2f);
    EXPECT_EQ(ReactionProbe::Count("solid"), 1);
    // "Attack" is on the list as well, so InvokeOnce alone explains why the count stays at 1.
    drop("Attack", -0.2f);
    EXPECT_EQ(ReactionProbe::Count("solid"), 1) << "once";

    // A trigger answering every entry.
    GameObject* zone = Create("Zone", Level());
    zone->transform()->SetPosition({5.0f, 1.0f, 0.0f});
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.0f, 2.0f, 2.0f});
    auto* every = zone->AddComponent<InvokeOnAttacked>();
    every->_collisionTags = {"Attack"};
    every->OnAttacked.AddCall(Noting("zone"));
    Hammer({5.0f, 1.0f, 0.0f});
    Hammer({5.5f, 1.0f, 0.0f});
    // Also inside the zone, which spans x 4 to 6, but this tag is not listed. Three hammers enter
    // and two are answered.
    Hammer({4.5f, 1.0f, 0.0f}, "Hammer");
    Step(2);
    EXPECT_EQ(ReactionProbe::Count("zone"), 2);
}

TEST_F(BossTest, ACarriedEnemyFallsOnItsOwnAndGoesWhenItsLevelCloses) {
    Scene scene = ShowLevel();
    StartRun();
    EnemyRig carrier = CreateEnemy({0.0f, 0.0f, 0.0f});
    EnemyRig carried = CreateEnemy({0.0f, 2.0f, 0.0f}, 0.0f, carrier.object->transform(), "Rider");
    // The rider keeps the enemy's body and ragdoll but must answer to EnemyOnShoulder alone, so
    // the Enemy component goes before the new one is added.
    Object::DestroyImmediate(carried.enemy);
    auto* rider = carried.object->AddComponent<EnemyOnShoulder>();
    rider->ragdollController = carried.ragdoll;
    Step(3);

    rider->Die();
    // A second death must change nothing: the rider is already detached and its ragdoll already
    // on.
    rider->Die();
    EXPECT_TRUE(rider->dead);
    EXPECT_EQ(carried.object->transform()->Parent(), nullptr) << "detached from the carrier";
    ExpectRagdoll(carried, true);
    Ref<GameObject> object = carried.object;
    // Once detached, the rider is no longer below the level, so destroying the level's hierarchy
    // would not take it along. It has to go by its own reaction to the level change.
    scene.game->NextLevel();
    FinishLevelChange();
    EXPECT_FALSE(object) << "a root object does not leave with its level";
}

} // namespace
