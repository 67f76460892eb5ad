// A frame of 500 entities that move, search, heal and carry timed and passive statuses allocates nothing
// once it has settled. This binary counts the allocations made (tests/support/AllocationCounter).

#include "tests/framework/Entity/EntityFixture.h"

#include "framework/Core/Shapes/Circle.h"
#include "framework/Entity/Controllers/EntityController.h"
#include "framework/Entity/EntityFindService.h"
#include "framework/Entity/StatusEffects/ModifierStatusEffect.h"
#include "framework/Entity/StatusEffects/PassiveModifierStatusEffect.h"

#include "engine/core/Time.h"
#include "tests/support/AllocationCounter.h"

#include <memory>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
namespace AllocationCounter = Tallowmere::Testing::AllocationCounter;

// Each frame: aims at the closest enemy, walks towards it, looks for allies around, and heals a little
// (an over-heal every frame).
class Chaser final : public EntityController {
public:
    const Core::Circle* area = nullptr;
    std::vector<EntityNamespace::Entity*> around;
    HitProperties regen{nullptr, HitCCTypes::Heal, 0, 0.5f, nullptr, FactionEnum::None, {0, 0}, false};
    int found = 0;

    void Update() override {
        EntityController::Update();
        Entity->MainTarget =
            EntityFindService::GetClosestEntity(Entity->EntityFW2DPosition(), FactionEnum::Enemy);
        if (EntityNamespace::Entity* target = Entity->MainTarget.Get()) {
            const Engine::Vector3 to = target->EntityWorldPosition() - Entity->EntityWorldPosition();
            Move(to, Engine::Time::DeltaTime());
        }
        EntityFindService::GetEntitiesInsideShape(*area, FactionEnum::Ally | FactionEnum::Neutral, around);
        found += static_cast<int>(around.size());
        HittableEventArgs args;
        Entity->EntityHittable->OnHit(regen, &args);
    }
};

using EntitySteadyStateAllocationTest = EntityFixture;

TEST_F(EntitySteadyStateAllocationTest, AFrameOf500EntitiesWithStatusesAllocatesNothing) {
    const auto area = std::make_unique<Core::Circle>(Engine::Vector2(0, 0), 6.0f);
    ModifierStatusEffect slow;
    slow.Identifier = "a slow with a name longer than any short-string buffer";
    slow.Type = "Speed";
    slow.Tags = {"Move"};
    slow.Modifier = ModifierSystem::Modifier("a slow modifier with a long identifier", 0, -0.25f, 0, false);
    slow.DurationMax = 1000.0f;
    PassiveModifierStatusEffect aura;
    aura.Identifier = "an aura with a name longer than any short-string buffer";
    aura.Type = "Speed";
    aura.Tags = {"Move"};
    aura.Modifier = ModifierSystem::Modifier("an aura modifier with a long identifier", 0.5f, 0, 0, false);

    std::vector<Chaser*> chasers;
    for (int i = 0; i < 500; ++i) {
        const FactionEnum faction = i % 3 == 0   ? FactionEnum::Ally
                                    : i % 3 == 1 ? FactionEnum::Enemy
                                                 : FactionEnum::Neutral;
        Entity* e = Spawn("Entity", faction,
                          {static_cast<float>(i % 25) - 12.0f, static_cast<float>(i / 25) - 10.0f});
        auto* chaser = e->gameObject()->AddComponent<Chaser>();
        chaser->area = area.get();
        chaser->Entity = e;
        chasers.push_back(chaser);
        e->EntityStatusHandler->AddStatusEffect(slow.DeepCopy());
        e->EntityStatusHandler->AddStatusEffect(aura.DeepCopy());
    }
    Step(5); // registration, first frames, scratch lists grown

    AllocationCounter::Start();
    Step(30);
    const long allocations = AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(chasers[0]->Entity->EntityStatusHandler->StatusEffects().size(), 2u);
    EXPECT_GT(chasers[0]->found, 0);
    EXPECT_NE(chasers[0]->Entity->MainTarget.Get(), nullptr);
}

} // namespace
} // namespace Tallowmere::Testing
