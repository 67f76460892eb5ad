// Hitters on contact: an aura's status ends when its target leaves it or the aura goes, and a hitter
// follows a status handler only while one of its own statuses is there.

#include "tests/framework/Entity/EntityFixture.h"
#include "tests/framework/Entity/TestStatusEffects.h"

#include "framework/Entity/Hits/Hitter.h"
#include "framework/Entity/StatusEffects/PassiveModifierStatusEffect.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using Engine::Vector2;

// A shaman (an enemy) stands at the origin inside its frost aura (radius 2), whose record is meant for
// allies; a knight (an ally) walks in and out. Frost halves the speed (2) while it is held.
class HitterTest : public EntityFixture {
protected:
    HitterTest() {
        shaman = Body(Spawn("Shaman", FactionEnum::Enemy, {0, 0}));
        knight = Body(Spawn("Knight", FactionEnum::Ally, {6, 0}));
        Engine::GameObject* g = Create("Frost aura");
        auto* zone = g->AddComponent<Engine::CircleCollider2D>();
        zone->SetRadius(2.0f);
        zone->SetIsTrigger(true);
        aura = g->AddComponent<Hitter>();
        PassiveModifierStatusEffect frost;
        frost.Identifier = "Frost";
        frost.Type = "Speed";
        frost.Tags = {"Move"};
        frost.Modifier = ModifierSystem::Modifier("frost", 0, -0.5f, 0, false);
        aura->Properties =
            HitProperties(nullptr, HitCCTypes::StatusEffect, 0, 0, &frost, FactionEnum::Ally, {0, 0}, true);
        Step(2);
    }
    Entity* Body(Entity* e) {
        e->gameObject()->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        e->gameObject()->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0.0f);
        return e;
    }
    void MoveTo(Entity* e, Vector2 p) {
        e->GetComponent<Engine::Rigidbody2D>()->SetPosition(p);
        Step(2);
    }
    static float Speed(Entity* e) { return e->EntityMovement->_movementSpeed(); }
    static size_t Statuses(Entity* e) { return e->EntityStatusHandler->StatusEffects().size(); }

    Entity* shaman = nullptr;
    Entity* knight = nullptr;
    Hitter* aura = nullptr;
};

// Nothing took an aura's status away: nobody called the hitter hook and there was no exit handler.
TEST_F(HitterTest, AnAurasStatusEndsWhenItsTargetLeavesAndWhenTheAuraGoes) {
    // Contact tests no faction: the aura holds its own caster too.
    EXPECT_FLOAT_EQ(Speed(shaman), 1.0f);
    EXPECT_FLOAT_EQ(Speed(knight), 2.0f);
    MoveTo(knight, {1.5f, 0});
    EXPECT_FLOAT_EQ(Speed(knight), 1.0f);
    MoveTo(knight, {6, 0});
    EXPECT_FLOAT_EQ(Speed(knight), 2.0f);
    EXPECT_EQ(Statuses(knight), 0u);
    MoveTo(knight, {0, 1.5f});
    EXPECT_FLOAT_EQ(Speed(knight), 1.0f);
    EXPECT_EQ(aura->Properties._statusHandlersAffected.size(), 2u);
    Engine::Object::Destroy(aura->gameObject());
    Step();
    EXPECT_FLOAT_EQ(Speed(knight), 2.0f);
    EXPECT_FLOAT_EQ(Speed(shaman), 2.0f);
    EXPECT_EQ(Statuses(knight), 0u);
    EXPECT_EQ(knight->EntityStatusHandler->OnStatusRemoved.Count(), 0);
    EXPECT_EQ(shaman->EntityStatusHandler->OnStatusRemoved.Count(), 0);
}

// Removing any status used to drop the handler from the hitter's list (without unsubscribing), so the
// hitter's own status was never taken away and a gone hitter stayed subscribed.
TEST_F(HitterTest, AHitterFollowsAHandlerOnlyWhileItsOwnStatusIsThere) {
    MoveTo(knight, {1.5f, 0});
    EntityStatusHandler* handler = knight->EntityStatusHandler.Get();
    StatusEffect* other = handler->AddStatusEffect(std::make_unique<RecordingStatus>("Blessing"));
    handler->RemoveStatusEffect(other, 1); // another source's status
    EXPECT_EQ(handler->OnStatusRemoved.Count(), 1);
    EXPECT_EQ(aura->Properties._statusHandlersAffected.size(), 2u);
    // Cleansing the aura's own status ends the following.
    handler->StatusEffects().front()->OnCleanse();
    EXPECT_EQ(handler->OnStatusRemoved.Count(), 0);
    EXPECT_EQ(aura->Properties._statusHandlersAffected.size(), 1u); // the shaman's
    EXPECT_FLOAT_EQ(Speed(knight), 2.0f);
    MoveTo(knight, {6, 0}); // leaving removes nothing more: the record has no status there
    EXPECT_EQ(log.Count("couldn't remove: Frost"), 0);
}

TEST_F(HitterTest, AnEntityThatGoesFirstIsForgottenQuietly) {
    MoveTo(knight, {1.5f, 0});
    Engine::Object::Destroy(knight->gameObject());
    Step();
    Engine::Object::Destroy(aura->gameObject());
    Step();
    EXPECT_FLOAT_EQ(Speed(shaman), 2.0f);
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Error), 0);
}

TEST_F(HitterTest, AnExitWithMoreThanAStatusInTheRecordRemovesNothing) {
    aura->Properties.CCType = HitCCTypes::StatusEffect | HitCCTypes::Damage;
    MoveTo(knight, {1.5f, 0});
    EXPECT_EQ(Statuses(knight), 1u);
    MoveTo(knight, {6, 0});
    EXPECT_EQ(Statuses(knight), 1u); // the exit test is for exactly StatusEffect
    Engine::Object::Destroy(aura->gameObject());
    Step();
    EXPECT_EQ(Statuses(knight), 0u); // the aura's end still takes it away
}

} // namespace
} // namespace Tallowmere::Testing
