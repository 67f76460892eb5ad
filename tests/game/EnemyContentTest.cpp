// Enemies, a thrower, a boss, clear conditions and coins as content authors write them
// (tests/game/data/enemies): a level template placing enemy templates with overrides, played through.

#include "tests/game/EnemyFixture.h"

#include "game/Game/Enemies/ClearBossesCondition.h"
#include "game/Game/Enemies/ClearEnemiesCondition.h"
#include "game/Game/Enemies/InvokeOnAttacked.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/core/GameObject.h"

#include <cstdlib>
#include <filesystem>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;

namespace {

// Plays an arena level loaded from content files on disk through a whole run, and separately runs
// the content check over the same files. The fixture's constructor installs a content library for
// that folder and names the level file; ShowLevel then builds the arena, and the test looks up its
// actors by object name. The playthrough is one chain in which each stage starts from the state
// the last one left: both runners fall, their coins are collected, the boss runs and the thrower
// throws, and then the boss is beaten.
std::filesystem::path DataRoot() {
    // Without the variable the path is relative to the working directory, so the tests must then
    // be started from the source root.
    const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/game/data/enemies";
}

class EnemyContentTest : public Tallowmere::Testing::EnemyFixture {
protected:
    EnemyContentTest() {
        disk = std::make_shared<DiskContentFiles>(DataRoot());
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(disk));
        // A non-empty list makes ShowLevel drop its test levels and build a single level group
        // from these files.
        levelFiles = {"levels/arena.json"};
    }

    // Gives the first T below the shown level with this name, or null, so the result is asserted
    // before use. ShowLevel has to come first, because Level() dereferences the active level.
    template <class T>
    static T* Named(const char* name) {
        for (T* component : Level()->gameObject()->GetComponentsInChildren<T>(true))
            if (component->Name() == name) return component;
        return nullptr;
    }

    std::shared_ptr<DiskContentFiles> disk;
};

TEST_F(EnemyContentTest, TheAuthoredArenaPlaysThrough) {
    ASSERT_TRUE(disk->RootExists()) << DataRoot();
    ShowLevel({0.0f, 0.0f, -15.0f});
    ASSERT_EQ(Level()->gameObject()->Name(), "Arena");
    Enemy* left = Named<Enemy>("Runner");
    Enemy* right = Named<Enemy>("Waiting runner");
    // The cast gives null for a missing object and for a plain Enemy alike, so the assert below
    // also checks the thrower's type.
    auto* thrower = dynamic_cast<ProjectileEnemy*>(Named<Enemy>("Thrower"));
    BossScript* boss = Named<BossScript>("Boss");
    ASSERT_TRUE(left && right && thrower && boss);
    auto* clearEnemies = Level()->gameObject()->GetComponentInChildren<ClearEnemiesCondition>();
    auto* clearBosses = Level()->gameObject()->GetComponentInChildren<ClearBossesCondition>();
    ASSERT_TRUE(clearEnemies && clearBosses);

    // What the level and its templates give.
    EXPECT_TRUE(right->isStationary);
    EXPECT_FLOAT_EQ(right->despawnSeconds, 2.0f);
    EXPECT_FALSE(left->isStationary);
    EXPECT_FLOAT_EQ(left->_attackDistance, 2.0f);
    EXPECT_EQ(left->ragdollController->ragdollRbs.size(), 3u);
    EXPECT_EQ(left->ragdollController->gameObject(), left->gameObject()) << "references point into the copy";
    EXPECT_EQ(left->_coinDropper->Amount.BaseValue, 3.0f);
    EXPECT_FLOAT_EQ(left->walkTowardsPlayer->speed, 3.5f);
    EXPECT_EQ(clearEnemies->enemies.size(), 2u);
    EXPECT_EQ(left->OnEnemyDeath.Count(), 1) << "armed at creation";
    EXPECT_EQ(boss->OnBossDeath.Count(), 1);
    EXPECT_EQ(boss->events.size(), 3u);
    EXPECT_EQ(thrower->MoveCondition.size(), 1u);
    EXPECT_EQ(thrower->projectileMuzzle->gameObject()->Name(), "Muzzle");

    StartRun();
    StepSeconds(1.0);
    EXPECT_TRUE(left->_isRunning);
    EXPECT_TRUE(left->enemyAnimator->GetCurrentAnimatorStateInfo().IsName("Run"))
        << "the authored controller";
    EXPECT_FALSE(right->_isRunning);
    EXPECT_FALSE(boss->_isRunning) << "waits for the enemies";

    Hammer(left->transform()->Position() + Vector3(0.0f, 1.0f, 0.0f));
    Step(2);
    ASSERT_TRUE(left->IsDead());
    right->EnemyDefeated();
    // Two runners dropping 3 coins each make 6. No step runs after EnemyDefeated, so the second
    // three must exist as soon as that call returns.
    EXPECT_EQ(CoinsBelow(Level()).size(), 6u);
    // The thrower and the boss ask the cleared condition each frame, which readies the coins: they fly.
    StepSeconds(1.5);
    EXPECT_TRUE(boss->_isRunning);
    EXPECT_TRUE(boss->animator->GetCurrentAnimatorStateInfo().IsName("Run"));
    EXPECT_EQ(Coins().Amount(), 6);
    EXPECT_TRUE(CoinsBelow(Level()).empty());
    // The thrower's authored throw clip calls ThrowProjectile: a knife beside it, in the arena.
    StepSeconds(0.3);
    // Only direct children of the level are searched, so a knife left parented to the muzzle would
    // not be found.
    GameObject* knife = nullptr;
    for (Transform* child : Level()->Children())
        if (child->gameObject()->Name() == "Knife") knife = child->gameObject();
    ASSERT_NE(knife, nullptr);
    EXPECT_LT(knife->GetComponent<Rigidbody>()->Velocity().z, -8.0f) << "at the player's eye";

    // Three counted hits end the boss: its second reaction switched its mover off.
    for (int i = 0; i < 3; ++i) {
        // Raises the event directly, without a collider or a hammer, and gives each reaction 0.6 s
        // to play out.
        boss->GetComponent<InvokeOnAttacked>()->OnAttacked.Invoke();
        StepSeconds(0.6);
    }
    EXPECT_TRUE(boss->IsDead());
    EXPECT_FALSE(boss->walkTowardsPlayer->IsEnabled());
    EXPECT_TRUE(clearBosses->Evaluate());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(EnemyContentTest, TheEnemyContentPassesTheContentCheck) {
    ContentCheckReport report = CheckContent(disk, TypeRegistry::Global());
    std::string problems;
    for (const ContentIssue& issue : report.issues)
        problems += issue.ToString() + "\n";
    EXPECT_FALSE(report.HasProblems()) << problems;
    // An exact count: adding or removing a checked content file means changing it.
    EXPECT_EQ(report.files, 11u);
}

} // namespace
