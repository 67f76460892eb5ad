// Timed and passive status effects on an entity's handler: their life, removal by identifier, one finish
// per instance, and the handler's walk when statuses come and go during it.

#include "tests/framework/Entity/EntityFixture.h"
#include "tests/framework/Entity/TestStatusEffects.h"

#include "framework/Entity/StatusEffects/ModifierStatusEffect.h"
#include "framework/Entity/StatusEffects/PassiveModifierStatusEffect.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <map>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using ModifierSystem::Modifier;

class StatusEffectTest : public EntityFixture {
protected:
    StatusEffectTest() {
        goblin = Spawn("Goblin", FactionEnum::Enemy);
        Step();
        handler = goblin->EntityStatusHandler.Get();
    }
    float Speed() const { return goblin->EntityMovement->_movementSpeed(); }
    std::vector<std::string> Identifiers() const {
        std::vector<std::string> ids;
        for (const auto& s : handler->StatusEffects())
            ids.push_back(s->Identifier);
        return ids;
    }

    Entity* goblin = nullptr;
    EntityStatusHandler* handler = nullptr;
};

TEST_F(StatusEffectTest, ATimedModifierRaisesTheSpeedAndRestoresItWhenItEnds) {
    ModifierStatusEffect haste;
    haste.Identifier = "Haste";
    haste.Type = "Speed";
    haste.Tags = {"Move"};
    haste.Modifier = Modifier("haste", 0, 0.5f, 0, false);
    haste.DurationMax = 1.0f;
    HitProperties buff(nullptr, HitCCTypes::StatusEffect, 0, 0, &haste, FactionEnum::Enemy, {0, 0}, false);
    HittableEventArgs args;
    goblin->EntityHittable->OnHit(buff, &args);
    EXPECT_FLOAT_EQ(Speed(), 3.0f);
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(Speed(), 3.0f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Speed(), 2.0f);
    EXPECT_TRUE(handler->StatusEffects().empty());
    EXPECT_EQ(log.Count("Status effect ended: Goblin"), 1);
    EXPECT_FLOAT_EQ(haste.Duration, 0.0f); // the template itself never runs
}

TEST_F(StatusEffectTest, ACountdownEndsOnTheUpdateThatTakesItBelowZero) {
    host->SetFixedDelta(0.25);
    auto status = std::make_unique<RecordingStatus>("Slow", 1.0f);
    auto* live = static_cast<RecordingStatus*>(handler->AddStatusEffect(std::move(status)));
    for (float left : {0.75f, 0.5f, 0.25f, 0.0f}) {
        Step();
        ASSERT_TRUE(handler->Holds(live));
        EXPECT_FLOAT_EQ(live->Duration, left);
    }
    Step();
    EXPECT_TRUE(handler->StatusEffects().empty());
    EXPECT_EQ(log.Count("Status effect ended: Goblin"), 1);
}

TEST_F(StatusEffectTest, APassiveStatusLastsUntilItIsRemoved) {
    PassiveModifierStatusEffect aura;
    aura.Identifier = "Aura";
    aura.Type = "Speed";
    aura.Tags = {"Move"};
    aura.Modifier = Modifier("aura", 0, 0, 1.0f, false);
    handler->AddStatusEffect(aura.DeepCopy());
    EXPECT_FLOAT_EQ(Speed(), 3.0f);
    StepSeconds(30.0);
    EXPECT_FLOAT_EQ(Speed(), 3.0f);
    ASSERT_EQ(Identifiers(), std::vector<std::string>{"Aura"});
    handler->RemoveStatusEffectByIdentifier("Aura", 1);
    EXPECT_FLOAT_EQ(Speed(), 2.0f);
    EXPECT_EQ(log.Count("is being removed: Aura"), 1);
    // Cleansing another instance removes it the same way.
    handler->AddStatusEffect(aura.DeepCopy())->OnCleanse();
    EXPECT_TRUE(handler->StatusEffects().empty());
    EXPECT_FLOAT_EQ(Speed(), 2.0f);
}

TEST_F(StatusEffectTest, RemovalByIdentifierTakesTheMostRecentFirst) {
    struct Case {
        std::vector<std::string> applied;
        const char* id;
        int amount;
        std::vector<std::string> left;
        int removedLines;
        bool couldNot;
    };
    const Case cases[] = {
        {{"x", "x", "x"}, "x", 2, {"x"}, 2, false},
        {{"x", "y"}, "y", 1, {"x"}, 1, false},
        {{"x"}, "y", 1, {"x"}, 0, true},
        {{"y", "x", "x"}, "x", 0, {"y"}, 2, false},          // 0: every match
        {{"x", "x", "y"}, "x", 0, {"x", "x", "y"}, 0, true}, // 0 stops after a last entry that does not match
        {{"x", "y", "x"}, "x", -1, {"y"}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " amount " + std::to_string(c.amount));
        while (!handler->StatusEffects().empty())
            handler->RemoveStatusEffect(handler->StatusEffects().back().get(), 1);
        log.Clear();
        for (const auto& id : c.applied)
            handler->AddStatusEffect(std::make_unique<RecordingStatus>(id));
        // The instances that stay are the earliest applied.
        const StatusEffect* first = handler->StatusEffects().front().get();
        handler->RemoveStatusEffectByIdentifier(c.id, c.amount);
        EXPECT_EQ(Identifiers(), c.left);
        EXPECT_EQ(log.Count("is being removed: " + std::string(c.id)), c.removedLines);
        EXPECT_EQ(log.Count("couldn't remove: " + std::string(c.id)), c.couldNot ? 1 : 0);
        if (!c.left.empty() && c.left.front() == c.applied.front()) {
            EXPECT_EQ(handler->StatusEffects().front().get(), first);
        }
    }
}

// Removing an instance twice used to finish it twice (a modifier taken out twice, a lock released
// twice); removing one the handler no longer holds announced it again.
TEST_F(StatusEffectTest, AnInstanceIsFinishedAndAnnouncedOnce) {
    int announced = 0;
    handler->OnStatusRemoved.Add([&](StatusEffect*, EntityStatusHandler*) { ++announced; });
    auto* live =
        static_cast<RecordingStatus*>(handler->AddStatusEffect(std::make_unique<RecordingStatus>("x")));
    handler->RemoveStatusEffect(live, 1);
    handler->RemoveStatusEffect(live, 1);
    handler->RemoveStatusEffectByIdentifier("x", 1);
    EXPECT_EQ(live->finishes, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(log.Count("couldn't remove: x"), 1);
    Step(); // the removed instance is released after the handler's next update
}

// The handler used to walk its live list by index while statuses changed it, so an update that removed
// or added a status skipped one status or updated another twice.
TEST_F(StatusEffectTest, EachLiveStatusIsUpdatedOncePerFrameWhateverTheWalkChanges) {
    struct Case {
        const char* name;
        const char* actor;  // whose first update acts
        const char* remove; // the status it removes (or null)
        bool adds;          // whether it applies a new one, "D"
        std::map<std::string, int> updates;
    };
    const Case cases[] = {
        {"the last applied removes one not walked yet", "C", "B", false, {{"A", 1}, {"B", 0}, {"C", 1}}},
        {"the last applied removes the first", "C", "A", false, {{"A", 0}, {"B", 1}, {"C", 1}}},
        {"one in the middle removes itself", "B", "B", false, {{"A", 1}, {"B", 1}, {"C", 1}}},
        {"one in the middle applies another", "B", nullptr, true, {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 0}}},
        {"the first removes one walked already", "A", "C", true, {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 0}}},
    };
    // The updates are counted from the steps written down: a removed status is gone after the frame.
    std::vector<std::string> steps;
    auto removeAll = [&] {
        while (!handler->StatusEffects().empty())
            handler->RemoveStatusEffect(handler->StatusEffects().back().get(), 1);
        Step();
        steps.clear();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        removeAll();
        std::map<std::string, RecordingStatus*> live;
        for (const char* id : {"A", "B", "C"}) {
            auto status = std::make_unique<RecordingStatus>(id);
            status->steps = &steps;
            if (std::string(id) == c.actor) {
                status->onFirstUpdate = [this, &live, &c, &steps](RecordingStatus&) {
                    if (c.remove) handler->RemoveStatusEffect(live[c.remove], 1);
                    if (c.adds) {
                        auto added = std::make_unique<RecordingStatus>("D");
                        added->steps = &steps;
                        live["D"] = static_cast<RecordingStatus*>(handler->AddStatusEffect(std::move(added)));
                    }
                };
            }
            live[id] = static_cast<RecordingStatus*>(handler->AddStatusEffect(std::move(status)));
        }
        Step();
        for (const auto& [id, count] : c.updates)
            EXPECT_EQ(std::count(steps.begin(), steps.end(), id + " update"), count) << id;
    }
    removeAll(); // before the steps go
}

// A lifetime of zero divided by zero in the ratio.
TEST_F(StatusEffectTest, WithoutALifetimeTheRatioIsZeroAndTheStatusEndsAtItsFirstUpdate) {
    auto* live = handler->AddStatusEffect(std::make_unique<RecordingStatus>("Blink", 0.0f));
    EXPECT_EQ(static_cast<DurationStatusEffect*>(live)->DurationRatio(), 0.0f);
    Engine::Time::SetTimeScale(0.0f);
    Step();
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(handler->StatusEffects().empty());

    struct Case {
        float health, max, ratio;
    };
    for (const Case c : {Case{50, 100, 0.5f}, Case{0, 0, 1}, Case{3, 0, 1}, Case{-1, 0, 0}}) {
        EntityData data;
        data._health = c.health;
        data.HealthMax = c.max;
        EXPECT_EQ(data.HealthRatio(), c.ratio) << c.health << " of " << c.max;
    }
}

} // namespace
} // namespace Tallowmere::Testing
