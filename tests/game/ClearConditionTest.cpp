// The clear conditions: armed at creation from the listed enemies and bosses, shrinking from their death
// events, met when empty (and never while an empty entry is left), raising their class-wide event on
// every evaluation that finds them met; a destroyed condition no longer listens.

#include "tests/game/EnemyFixture.h"

#include "game/Game/Enemies/ClearBossesCondition.h"
#include "game/Game/Enemies/ClearEnemiesCondition.h"

#include "engine/core/GameObject.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;

namespace {

// Counts the two class-wide events while a test runs. Death events shrink a condition's list
// immediately, but the counters move only when Evaluate finds that list empty, so the tests check
// list and counter separately.
class ClearConditionTest : public Tallowmere::Testing::EnemyFixture {
protected:
    ClearConditionTest() {
        // The events are static and outlive the fixture, while the handlers capture this. The
        // tokens are kept so that the destructor can remove them; otherwise a later test that
        // meets a condition would call into a destroyed fixture.
        enemiesMet = ClearEnemiesCondition::OnAnyConditionIsMet.Add([this] { ++enemyEvents; });
        bossesMet = ClearBossesCondition::OnAnyConditionIsMet.Add([this] { ++bossEvents; });
    }
    ~ClearConditionTest() override {
        ClearEnemiesCondition::OnAnyConditionIsMet.Remove(enemiesMet);
        ClearBossesCondition::OnAnyConditionIsMet.Remove(bossesMet);
    }

    // A condition over `enemies`, armed as a level's objects are: built inactive, then activated.
    ClearEnemiesCondition* EnemiesCondition(std::vector<Ref<Enemy>> enemies) {
        GameObject* object = Create("Clear", Level(), false);
        auto* condition = object->AddComponent<ClearEnemiesCondition>();
        condition->enemies = std::move(enemies);
        object->SetActive(true);
        return condition;
    }
    ClearBossesCondition* BossesCondition(std::vector<Ref<BossScript>> bosses) {
        GameObject* object = Create("Clear bosses", Level(), false);
        auto* condition = object->AddComponent<ClearBossesCondition>();
        condition->bosses = std::move(bosses);
        object->SetActive(true);
        return condition;
    }
    // A bare boss without mover, animator or reactions. That is enough here, since the tests end
    // it by calling Die directly and only its death event matters.
    BossScript* Boss(const char* name = "Boss") {
        auto* boss = Create(name, Level())->AddComponent<BossScript>();
        boss->isStationary = true;
        return boss;
    }

    EventToken enemiesMet;
    EventToken bossesMet;
    int enemyEvents = 0;
    int bossEvents = 0;
};

TEST_F(ClearConditionTest, AConditionIsMetOnceItsListedEnemiesHaveDied) {
    ShowLevel();
    StartRun();
    EnemyRig a = CreateEnemy({-3.0f, 0.0f, 0.0f}, 0.0f, nullptr, "A");
    EnemyRig b = CreateEnemy({3.0f, 0.0f, 0.0f}, 0.0f, nullptr, "B");
    ClearEnemiesCondition* condition = EnemiesCondition({a.enemy, b.enemy});
    EXPECT_FALSE(condition->Evaluate());
    // The death event is raised inside this call, so the list has shrunk from 2 to 1 before any
    // frame is stepped.
    a.enemy->EnemyDefeated();
    EXPECT_EQ(condition->enemies.size(), 1u);
    EXPECT_FALSE(condition->Evaluate());
    EXPECT_EQ(enemyEvents, 0);
    b.enemy->EnemyDefeated();
    EXPECT_TRUE(condition->enemies.empty());
    EXPECT_EQ(enemyEvents, 0) << "announced by evaluation only";

    // Met from then on: every evaluation announces it again.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(condition->Evaluate());
        EXPECT_EQ(enemyEvents, i);
    }
    EXPECT_EQ(bossEvents, 0) << "the two class-wide events are separate";
    // The list holds references, yet it was emptied by the death events and not by the removal of
    // the objects, so their disappearance has nothing left to change.
    StepSeconds(6.0); // the dead enemies are removed: still met
    EXPECT_TRUE(condition->Evaluate());
}

TEST_F(ClearConditionTest, ListsAsAuthored) {
    struct Case {
        const char* name;
        int entries;     // enemies created and listed
        bool listTwice;  // the first enemy listed twice
        bool emptyEntry; // an entry left empty in the level
        bool metAfterDeaths;
    };
    const Case cases[] = {
        {"an empty list is met at once", 0, false, false, true},
        {"an empty entry is never removed", 1, false, true, false},
        {"an enemy listed twice goes twice with its one death", 1, true, false, true},
        {"two enemies", 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowLevel();
        StartRun();
        std::vector<Ref<Enemy>> list;
        std::vector<Enemy*> enemies;
        for (int i = 0; i < c.entries; ++i) {
            enemies.push_back(CreateEnemy({2.0f * static_cast<float>(i), 0.0f, 0.0f}, 0.0f).enemy);
            list.emplace_back(enemies.back());
        }
        if (c.listTwice) list.emplace_back(enemies.front());
        if (c.emptyEntry) list.emplace_back(nullptr);
        ClearEnemiesCondition* condition = EnemiesCondition(list);
        // An empty list is met from the start, so the "not yet met" check applies only to cases
        // with a living enemy.
        if (c.entries > 0) {
            EXPECT_FALSE(condition->Evaluate());
        }
        // Goes over the created enemies, not the list: the enemy listed twice dies once, and that
        // one death must clear both of its entries.
        for (Enemy* enemy : enemies)
            enemy->EnemyDefeated();
        EXPECT_EQ(condition->Evaluate(), c.metAfterDeaths);
        // With an empty entry the list goes from enemy and null to null alone, size 1. With a
        // double entry it goes from size 2 to 0.
        EXPECT_EQ(condition->enemies.size(), c.emptyEntry ? 1u : 0u);
        // Restart gives the next case a new world. The counter belongs to the fixture and survives
        // that, so it is cleared by hand.
        Restart();
        enemyEvents = 0;
    }
}

TEST_F(ClearConditionTest, ADestroyedConditionNoLongerListens) {
    ShowLevel();
    StartRun();
    EnemyRig rig = CreateEnemy({0.0f, 0.0f, 0.0f}, 0.0f);
    ClearEnemiesCondition* condition = EnemiesCondition({rig.enemy, rig.enemy});
    // One subscription for each list entry, so the same enemy carries two. Destruction has to
    // remove both; one left behind would be called on a dead condition by the defeat below.
    EXPECT_EQ(rig.enemy->OnEnemyDeath.Count(), 2);
    Object::DestroyImmediate(condition->gameObject());
    EXPECT_EQ(rig.enemy->OnEnemyDeath.Count(), 0);
    rig.enemy->EnemyDefeated();
    Step();
    EXPECT_TRUE(rig.enemy->IsDead());
}

TEST_F(ClearConditionTest, TheBossesConditionFollowsTheBossesDeaths) {
    ShowLevel();
    StartRun();
    BossScript* first = Boss("First");
    BossScript* second = Boss("Second");
    // The death of "First" takes out two entries and leaves "Second", size 1. The later death of
    // "Second" empties this list and reduces the other one to its null entry.
    ClearBossesCondition* condition = BossesCondition({first, second, first});
    ClearBossesCondition* withEmpty = BossesCondition({second, nullptr});
    first->Die();
    EXPECT_EQ(condition->bosses.size(), 1u) << "listed twice, removed twice";
    EXPECT_FALSE(condition->Evaluate());
    second->Die();
    EXPECT_TRUE(condition->Evaluate());
    EXPECT_TRUE(condition->Evaluate());
    // Two evaluations found the condition met; the one that returned false raised nothing.
    EXPECT_EQ(bossEvents, 2);
    EXPECT_EQ(enemyEvents, 0);
    EXPECT_FALSE(withEmpty->Evaluate()) << "an empty entry stays";
    EXPECT_EQ(withEmpty->bosses.size(), 1u);
    // Evaluating an empty condition raises the event a third time, so this has to come after the
    // count has been checked.
    EXPECT_TRUE(BossesCondition({})->Evaluate());
}

} // namespace
