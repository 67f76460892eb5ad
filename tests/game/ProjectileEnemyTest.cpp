// The projectile enemy: throws on a fixed period of run time through its throw animation's event, keeps
// its distance, and once dead neither runs nor throws.

#include "tests/game/EnemyFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/VectorMath.h"

#include <cmath>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;
using Tallowmere::Core::PlayerPose;

namespace {

class ProjectileEnemyTest : public Tallowmere::Testing::EnemyFixture {
protected:
    // A stationary thrower at the origin with a muzzle in front of its chest, throwing knives from a
    // template.
    EnemyRig Thrower(float frequency = 2.0f) {
        EnemyRig rig = CreateEnemy<ProjectileEnemy>({0.0f, 0.0f, 0.0f}, 1.0f, Holder());
        auto* thrower = static_cast<ProjectileEnemy*>(rig.enemy);
        thrower->projectileFrequency = frequency;
        thrower->isStationary = true;
        thrower->throwSpeed = 12.0f;
        thrower->knifeTorque = 3.0f;
        GameObject* muzzle = Create("Muzzle", rig.object->transform());
        muzzle->transform()->SetLocalPosition({0.0f, 1.5f, 0.8f}); // in front of the body
        thrower->projectileMuzzle = muzzle->transform();
        GameObject* knife = Create("Knife", templates->transform());
        knife->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.5f});
        knife->AddComponent<Rigidbody>()->SetUseGravity(false);
        thrower->projectile = TemplateRef<>(knife);
        return rig;
    }
    // The object the enemies stand on in the level; thrown knives go beside the enemy, below it.
    Transform* Holder() {
        if (!holder) holder = Create("Enemies", Level())->transform();
        return holder;
    }
    std::vector<GameObject*> Knives() {
        std::vector<GameObject*> knives;
        for (Transform* child : Holder()->Children())
            if (child->gameObject()->Name() == "Knife") knives.push_back(child->gameObject());
        return knives;
    }

    Transform* holder = nullptr;
};

TEST_F(ProjectileEnemyTest, ThrowsOncePerPeriodOfRunTimeAtThePlayersEye) {
    ShowLevel({0.0f, 0.0f, -12.0f});
    EnemyRig rig = Thrower(2.0f);
    StepSeconds(3.0);
    EXPECT_TRUE(Knives().empty()) << "no throws before the run";

    StartRun();
    const double start = Time::GameTimeExact();
    std::vector<double> throws;
    size_t seen = 0;
    while (Time::GameTimeExact() - start < 6.5) {
        Step();
        const size_t count = Knives().size();
        if (count > seen) throws.push_back(Time::GameTimeExact() - start);
        seen = count;
    }
    ASSERT_EQ(throws.size(), 3u);
    // The trigger fires at 2, 4 and 6 seconds; the clip's event follows 0.1 s later.
    for (size_t i = 0; i < throws.size(); ++i)
        EXPECT_NEAR(throws[i], 2.0 * static_cast<double>(i + 1) + 0.1, 0.04) << i;

    GameObject* knife = Knives().front();
    EXPECT_EQ(knife->transform()->Parent(), Holder()) << "a child of the enemy's parent";
    EXPECT_TRUE(knife->IsActiveInHierarchy());
    auto* body = knife->GetComponent<Rigidbody>();
    // Thrown from the muzzle towards the eye at the throw speed.
    EXPECT_NEAR(Vec::Magnitude(body->Velocity()), 12.0f, 0.05f);
    EXPECT_LT(body->Velocity().z, -11.0f);
    EXPECT_GT(Vec::Magnitude(body->AngularVelocity()), 0.0f) << "the knife spins";
}

TEST_F(ProjectileEnemyTest, ALongFrameThrowsOnceAndKeepsTheRest) {
    ShowLevel({0.0f, 0.0f, -12.0f});
    EnemyRig rig = Thrower(2.0f);
    auto* thrower = static_cast<ProjectileEnemy*>(rig.enemy);
    StartRun();
    Step();
    thrower->t = 0.0f;
    host->SetFixedDelta(1.0 / 3.0); // the longest real frame,
    Time::SetTimeScale(7.5f);       // 2.5 s of game time
    Step();
    EXPECT_NEAR(thrower->t, 0.5f, 1e-4f);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo().IsName("Throw"));
    Time::SetTimeScale(1.0f);
    host->SetFixedDelta(kFrame);
    Step(12);
    EXPECT_EQ(Knives().size(), 1u);
}

TEST_F(ProjectileEnemyTest, RunsWhileAtLeastItsStopDistanceAway) {
    struct Case {
        float playerZ;
        bool stationary;
        bool runs;
    };
    const Case cases[] = {
        {-11.0f, false, true}, {-10.0f, false, true}, {-9.0f, false, false}, {-30.0f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerZ);
        ShowLevel({0.0f, 0.0f, c.playerZ});
        EnemyRig rig = Thrower();
        auto* thrower = static_cast<ProjectileEnemy*>(rig.enemy);
        thrower->isStationary = c.stationary;
        thrower->stopDistance = 10.0f;
        rig.body->SetIsKinematic(true); // stays exactly where it stands
        StartRun();
        Step();
        EXPECT_EQ(thrower->_isRunning, c.runs);
        EXPECT_EQ(rig.mover->isRunning, c.runs);
        if (c.runs) {
            PlacePlayer({0.0f, 0.0f, -5.0f}); // the player came close: it stands
            Step();
            EXPECT_FALSE(thrower->_isRunning);
        }
        Restart();
        holder = nullptr;
    }
}

TEST_F(ProjectileEnemyTest, ADeadThrowerNeitherRunsNorThrows) {
    ShowLevel({0.0f, 0.0f, -30.0f});
    EnemyRig rig = Thrower(0.5f);
    auto* thrower = static_cast<ProjectileEnemy*>(rig.enemy);
    thrower->isStationary = false;
    StartRun();
    StepSeconds(0.7);
    ASSERT_EQ(Knives().size(), 1u);
    EXPECT_TRUE(thrower->_isRunning);

    thrower->EnemyDefeated();
    const float t = thrower->t;
    StepSeconds(3.0);
    EXPECT_EQ(Knives().size(), 1u);
    EXPECT_FALSE(rig.mover->isRunning);
    EXPECT_EQ(rig.body->Velocity(), Vector3(0.0f));
    EXPECT_EQ(thrower->t, t);
    thrower->ThrowProjectile(); // a late animation event
    EXPECT_EQ(Knives().size(), 1u);
}

TEST_F(ProjectileEnemyTest, AThrowerWithoutItsProjectileOrMuzzleReportsItOnce) {
    ShowLevel({0.0f, 0.0f, -12.0f});
    EnemyRig rig = Thrower(0.5f);
    auto* thrower = static_cast<ProjectileEnemy*>(rig.enemy);
    thrower->projectileMuzzle = nullptr;
    StartRun();
    StepSeconds(2.0);
    EXPECT_TRUE(Knives().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "ProjectileEnemy on 'Runner' has no projectileMuzzle: it throws nothing"),
              1);
    thrower->projectile = {};
    thrower->ThrowProjectile();
    thrower->ThrowProjectile();
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "ProjectileEnemy on 'Runner' has no projectile: it throws nothing"), 1);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

} // namespace
