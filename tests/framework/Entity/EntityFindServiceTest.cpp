// Searches by distance and by shape on one fixed scene, per faction mask.

#include "tests/framework/Entity/EntityFixture.h"

#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Core/Shapes/Circle.h"
#include "framework/Core/Shapes/Cone.h"
#include "framework/Core/Shapes/Polygon.h"
#include "framework/Core/Shapes/Rectangle.h"
#include "framework/Entity/Casting/PlayerCaster.h"
#include "framework/Entity/EntityFindService.h"

#include <memory>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using Engine::Vector2;

constexpr FactionEnum Ally = FactionEnum::Ally, Enemy = FactionEnum::Enemy, Neutral = FactionEnum::Neutral,
                      None = FactionEnum::None, All = FactionEnum::All;

// In registration order: E1 (3, 0) and E2 (-3, 0) enemies, A (1, 0) ally, N (0, 2) neutral, AE (0, -4)
// ally and enemy, X (6, 6) of all factions.
class EntityFindServiceTest : public EntityFixture {
protected:
    EntityFindServiceTest() {
        Spawn("E1", Enemy, {3, 0});
        Spawn("E2", Enemy, {-3, 0});
        Spawn("A", Ally, {1, 0});
        Spawn("N", Neutral, {0, 2});
        Spawn("AE", Ally | Enemy, {0, -4});
        Spawn("X", All, {6, 6});
        Step();
    }
};

TEST_F(EntityFindServiceTest, ClosestEntityPerFactionMask) {
    struct Case {
        Vector2 from;
        FactionEnum faction;
        const char* expected;
    };
    const Case cases[] = {
        {{0, 0}, Ally, "A"},
        {{0, 0}, Enemy, "E1"}, // E1 and E2 at 3: the first registered
        {{0, 0}, Neutral, "N"},
        {{0, 0}, None, "A"}, // everyone
        {{0, 0}, All, "X"},  // only the entity of exactly All
        {{0, -3.5f}, Enemy, "AE"},
        {{0, -3.5f}, Ally, "AE"},
        // Combinations that are no key: every entity with one of the bits, ties to the first registered
        // across the lists (E1 came before A).
        {{2, 0}, Ally | Enemy, "E1"},
        {{0, 1.5f}, Neutral | Enemy, "N"},
        {{5, 5}, Ally | Neutral, "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " faction " +
                     std::to_string(static_cast<int>(c.faction)));
        EXPECT_EQ(NameOf(EntityFindService::GetClosestEntity(c.from, c.faction)), c.expected);
    }
}

TEST_F(EntityFindServiceTest, EntitiesInsideEachShapeKindPerFactionMask) {
    const auto circle = std::make_unique<Core::Circle>(Vector2(0, 0), 3.5f);
    const auto rectangle = std::make_unique<Core::Rectangle>(Vector2(0, -2), Vector2(2, 5), 0.0f);
    const auto cone = std::make_unique<Core::Cone>(Vector2(0, 0), 0.0f, 4.0f, 60.0f);
    const auto polygon = std::make_unique<Core::Polygon>(
        Vector2(6, 6), std::vector<Vector2>{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, 0.0f);
    struct Case {
        const Core::Shape* shape;
        FactionEnum faction;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {circle.get(), Enemy, {"E1", "E2"}},
        {circle.get(), None, {"E1", "E2", "A", "N"}},
        {circle.get(), Ally | Enemy, {"E1", "E2", "A"}},
        {circle.get(), All, {}},
        {rectangle.get(), Ally, {"AE"}}, // A at x = 1 lies on the edge: outside
        {rectangle.get(), Neutral | Enemy, {"AE"}},
        {cone.get(), None, {"E1", "A"}},
        {cone.get(), Ally, {"A"}},
        {polygon.get(), All, {"X"}},
        {polygon.get(), Neutral, {"X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(typeid(*c.shape).name()) + " faction " +
                     std::to_string(static_cast<int>(c.faction)));
        EXPECT_EQ(Names(EntityFindService::GetEntitiesInsideShape(*c.shape, c.faction)), c.expected);
    }
}

TEST_F(EntityFindServiceTest, CountsPerFactionMask) {
    EXPECT_EQ(EntityFindService::GetNumberOfEntities(Enemy), 4);        // E1, E2, AE, X
    EXPECT_EQ(EntityFindService::GetNumberOfEntities(Ally | Enemy), 5); // each once
    EXPECT_EQ(EntityFindService::GetNumberOfEntities(None), 6);
    EXPECT_TRUE(EntityFindService::GetIfAnyEntity(All));
}

TEST_F(EntityFindServiceTest, ClosestOfAListToACaster) {
    Engine::GameObject* g = Create("Caster", nullptr, false);
    auto* caster = g->AddComponent<PlayerCaster>();
    g->AddComponent<Entity>();
    g->transform()->SetPosition({0, 1.5f, 0});
    g->SetActive(true);
    const auto& everyone = registry->GetFilteredEntities(None);
    EXPECT_EQ(NameOf(EntityFindService::GetClosestEntity(caster, everyone)), "N");
    EXPECT_EQ(EntityFindService::GetClosestEntity(caster, std::span<Entity* const>()), nullptr);
}

TEST_F(EntityFindServiceTest, PlanarPositionsFollowTheGameplayPlane) {
    Entity* high = Spawn("High", FactionEnum::Neutral);
    high->transform()->SetPosition({100, 0, 3});
    Entity* low = Spawn("Low", FactionEnum::Neutral);
    low->transform()->SetPosition({100, 9, 0.5f});
    Step();
    struct Restore {
        ~Restore() { Core::DimensionConverter::PLANE = Core::DimensionConverter::Plane::XY; }
    } restore;
    Core::DimensionConverter::PLANE = Core::DimensionConverter::Plane::XZ; // (x, z)
    EXPECT_EQ(NameOf(EntityFindService::GetClosestEntity({100, 0}, Neutral)), "Low");
    EXPECT_EQ(NameOf(EntityFindService::GetClosestEntity({100, 0}, Neutral | Ally)), "Low");
    Core::DimensionConverter::PLANE = Core::DimensionConverter::Plane::XY; // (x, y)
    EXPECT_EQ(NameOf(EntityFindService::GetClosestEntity({100, 0}, Neutral)), "High");
}

TEST_F(EntityFindServiceTest, NothingOfAFactionFindsNone) {
    for (Entity* e : std::vector<Entity*>(registry->GetFilteredEntities(Neutral)))
        Engine::Object::DestroyImmediate(e->gameObject());
    EXPECT_EQ(EntityFindService::GetClosestEntity({0, 0}, Neutral), nullptr);
    EXPECT_EQ(EntityFindService::GetNumberOfEntities(Neutral), 0);
}

} // namespace
} // namespace Tallowmere::Testing
