// The registry: which lists an entity joins, and that it leaves them whatever happened meanwhile.

#include "tests/framework/Entity/EntityFixture.h"

#include "framework/Entity/EntityFindService.h"

#include <algorithm>
#include <stdexcept>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;

using EntityManagerTest = EntityFixture;

bool InList(const EntityManager& m, FactionEnum key, const Entity* e) {
    const auto& list = m.GetFilteredEntities(key);
    return std::find(list.begin(), list.end(), e) != list.end();
}

TEST_F(EntityManagerTest, AnEntityJoinsTheListOfEveryKeyItsFactionsCover) {
    struct Case {
        FactionEnum faction;
        bool none, ally, neutral, enemy, all;
    };
    const Case cases[] = {
        {FactionEnum::None, true, false, false, false, false},
        {FactionEnum::Ally, true, true, false, false, false},
        {FactionEnum::Enemy, true, false, false, true, false},
        {FactionEnum::Ally | FactionEnum::Enemy, true, true, false, true, false},
        {FactionEnum::Ally | FactionEnum::Neutral, true, true, true, false, false},
        {FactionEnum::All, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        Entity* e = Spawn("E", c.faction);
        Step();
        SCOPED_TRACE(static_cast<int>(c.faction));
        EXPECT_EQ(InList(*registry, FactionEnum::None, e), c.none);
        EXPECT_EQ(InList(*registry, FactionEnum::Ally, e), c.ally);
        EXPECT_EQ(InList(*registry, FactionEnum::Neutral, e), c.neutral);
        EXPECT_EQ(InList(*registry, FactionEnum::Enemy, e), c.enemy);
        EXPECT_EQ(InList(*registry, FactionEnum::All, e), c.all);
        Engine::Object::DestroyImmediate(e->gameObject());
        EXPECT_FALSE(InList(*registry, FactionEnum::None, e));
    }
    EXPECT_EQ(EntityManager::GetFlags(FactionEnum::Ally | FactionEnum::Enemy),
              (std::vector<FactionEnum>{FactionEnum::None, FactionEnum::Ally, FactionEnum::Enemy}));
}

TEST_F(EntityManagerTest, AllCountsOnlyEntitiesOfExactlyAll) {
    Spawn("Both", FactionEnum::Ally | FactionEnum::Enemy);
    Spawn("Everything", FactionEnum::All);
    Step();
    EXPECT_EQ(EntityFindService::GetNumberOfEntities(FactionEnum::All), 1);
    EXPECT_EQ(EntityFindService::GetNumberOfEntities(FactionEnum::None), 2);
    EXPECT_EQ(registry->AllEntityPositions().size(), 1u);
}

// The registry used to take an entity out of the lists of its faction at removal, so one whose faction
// changed stayed behind in its old lists, to be reached after its memory was released.
TEST_F(EntityManagerTest, AnEntityLeavesTheListsItJoinedWhateverItsFactionBecame) {
    struct Case {
        const char* name;
        bool immediate;
    };
    for (const Case c : {Case{"destroyed at the end of the frame", false}, Case{"destroyed at once", true}}) {
        SCOPED_TRACE(c.name);
        Entity* turncoat = Spawn("Turncoat", FactionEnum::Enemy);
        Entity* other = Spawn("Other", FactionEnum::Enemy, {5, 0});
        Step();
        turncoat->EntityData.Faction = FactionEnum::Ally;
        EXPECT_TRUE(InList(*registry, FactionEnum::Enemy, turncoat)); // a change shows at registration only
        EXPECT_FALSE(InList(*registry, FactionEnum::Ally, turncoat));
        if (c.immediate) {
            Engine::Object::DestroyImmediate(turncoat->gameObject());
        } else {
            Engine::Object::Destroy(turncoat->gameObject());
            Step();
        }
        EXPECT_EQ(registry->GetFilteredEntities(FactionEnum::Enemy), std::vector<Entity*>{other});
        EXPECT_EQ(registry->GetFilteredEntities(FactionEnum::None), std::vector<Entity*>{other});
        Step();
        EXPECT_EQ(EntityFindService::GetClosestEntity({0, 0}, FactionEnum::Enemy), other);
        Engine::Object::DestroyImmediate(other->gameObject());
    }
}

TEST_F(EntityManagerTest, AnEntityRegistersOnceAndTheListOfACombinationIsAMissingKey) {
    Entity* e = Spawn("E", FactionEnum::Enemy);
    Step();
    registry->CreatedEntity(e);
    EXPECT_EQ(registry->GetFilteredEntities(FactionEnum::Enemy).size(), 1u);
    EXPECT_THROW(registry->GetFilteredEntities(FactionEnum::Ally | FactionEnum::Enemy), std::out_of_range);
}

TEST_F(EntityManagerTest, WithoutARegistryEntitiesAreInvisibleAndGoQuietly) {
    Engine::Object::DestroyImmediate(registry->gameObject());
    Entity* e = Spawn("Lonely", FactionEnum::Enemy);
    Step();
    EXPECT_EQ(e->Registry(), nullptr);
    EXPECT_EQ(EntityFindService::GetClosestEntity({0, 0}, FactionEnum::Enemy), nullptr);
    EXPECT_FALSE(EntityFindService::GetIfAnyEntity(FactionEnum::None));
    Engine::Object::DestroyImmediate(e->gameObject());
}

TEST_F(EntityManagerTest, ARegistryThatGoesForgetsItsEntities) {
    Entity* e = Spawn("E", FactionEnum::Enemy);
    Step();
    EXPECT_EQ(e->Registry(), registry);
    Engine::Object::Destroy(registry->gameObject());
    Step();
    EXPECT_EQ(e->Registry(), nullptr);
    auto* next = Create("Next registry")->AddComponent<EntityManager>();
    Entity* late = Spawn("Late", FactionEnum::Enemy);
    Step();
    EXPECT_EQ(next->GetFilteredEntities(FactionEnum::Enemy), std::vector<Entity*>{late});
}

} // namespace
} // namespace Tallowmere::Testing
