// The hit pipeline: the order of its effects and events, over-heal, death once per life, records used
// for many hits, and the faction test of authored contact.

#include "tests/framework/Entity/EntityFixture.h"
#include "tests/framework/Entity/TestStatusEffects.h"

#include "framework/Entity/Hits/DefaultHittable.h"
#include "framework/Entity/Hits/Hitter.h"

#include "engine/core/Log.h"

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;

// Every event of a hittable, and the log lines, in the order they come.
class HitLog final : public Engine::LogSink {
public:
    explicit HitLog(EntityHittable* h) : m_hittable(h) {
        Engine::Log::AddSink(this);
        for (auto& [event, name] : Events())
            m_tokens.push_back((h->*event).Add(
                [this, n = name](HitProperties&, HittableEventArgs*) { events.push_back(n); }));
        m_overHeal =
            h->OnOverHeal.Add([this](float over) { events.push_back("OverHeal " + std::to_string(over)); });
        m_belowZero = h->OnHealthBelowZero.Add([this] { events.push_back("HealthBelowZero"); });
        m_death = h->OnDeath.Add([this] { events.push_back("Death"); });
    }
    ~HitLog() override {
        Engine::Log::RemoveSink(this);
        size_t i = 0;
        for (auto& [event, name] : Events())
            (m_hittable->*event).Remove(m_tokens[i++]);
        m_hittable->OnOverHeal.Remove(m_overHeal);
        m_hittable->OnHealthBelowZero.Remove(m_belowZero);
        m_hittable->OnDeath.Remove(m_death);
    }
    void Write(const Engine::LogEntry& entry) override { events.push_back("log: " + entry.text); }

    std::vector<std::string> events;

private:
    using HitEvent = EntityHittable::HitEvent EntityHittable::*;
    static std::vector<std::pair<HitEvent, const char*>> Events() {
        return {{&EntityHittable::OnHitIncoming, "HitIncoming"},
                {&EntityHittable::OnHitTaken, "HitTaken"},
                {&EntityHittable::OnDamageIncoming, "DamageIncoming"},
                {&EntityHittable::OnDamageTaken, "DamageTaken"},
                {&EntityHittable::OnHealIncoming, "HealIncoming"},
                {&EntityHittable::OnHealTaken, "HealTaken"},
                {&EntityHittable::OnHealthChanged, "HealthChanged"}};
    }
    EntityHittable* m_hittable;
    std::vector<Engine::EventToken> m_tokens;
    Engine::EventToken m_overHeal, m_belowZero, m_death;
};

class HitPipelineTest : public EntityFixture {
protected:
    HitPipelineTest() {
        target = Spawn("Goblin", FactionEnum::Enemy);
        Step();
        hittable = target->EntityHittable.Get();
    }
    float Hit(HitProperties& record) {
        HittableEventArgs args;
        return hittable->OnHit(record, &args);
    }

    Entity* target = nullptr;
    EntityHittable* hittable = nullptr;
};

TEST_F(HitPipelineTest, EffectsAndEventsComeInTheirOrder) {
    using C = HitCCTypes;
    std::vector<std::string> steps;
    RecordingStatus mark("Mark");
    mark.steps = &steps;
    struct Case {
        const char* name;
        C cc;
        float damage, heal;
        bool withTemplate;
        float result;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"damage and heal on full health",
         C::Damage | C::Heal,
         3,
         5,
         false,
         0,
         {"HitIncoming", "HitTaken", "DamageIncoming", "DamageTaken", "HealIncoming", "OverHeal 2.000000",
          "HealTaken", "HealthChanged"}},
        {"damage",
         C::Damage,
         10,
         0,
         false,
         -10,
         {"HitIncoming", "HitTaken", "DamageIncoming", "DamageTaken", "HealthChanged"}},
        {"a status",
         C::StatusEffect,
         0,
         0,
         true,
         0,
         {"HitIncoming", "HitTaken", "log: Added status effect: Mark", "Mark start"}},
        {"a status flag without a template", C::StatusEffect, 0, 0, false, 0, {"HitIncoming", "HitTaken"}},
        {"stun and knockback",
         C::Stun | C::Knockback,
         0,
         0,
         false,
         0,
         {"HitIncoming", "HitTaken", "log: CCHitterHit"}},
        {"everything",
         C::All,
         1,
         0,
         true,
         -1,
         {"HitIncoming", "HitTaken", "DamageIncoming", "DamageTaken", "HealIncoming", "HealTaken",
          "HealthChanged", "log: Added status effect: Mark", "Mark start", "log: CCHitterHit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->EntityData.SetHealth(100);
        steps.clear();
        HitLog hitLog(hittable);
        HitProperties record(nullptr, c.cc, c.damage, c.heal, c.withTemplate ? &mark : nullptr,
                             FactionEnum::Enemy, {1, 0}, false);
        EXPECT_FLOAT_EQ(Hit(record), c.result);
        // The status's own steps join the log where they happened.
        std::vector<std::string> events = hitLog.events;
        if (!steps.empty()) {
            auto at = std::find(events.begin(), events.end(), "log: Added status effect: Mark");
            ASSERT_NE(at, events.end());
            events.insert(at + 1, steps.begin(), steps.end());
        }
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(record.DamageGiven, 0.0f);
        EXPECT_EQ(record.HealGiven, 0.0f);
    }
}

TEST_F(HitPipelineTest, OverHealCapsHealthAndGivesOnlyWhatFits) {
    target->EntityData.SetHealth(95);
    std::vector<float> written;
    target->EntityData.OnHealthChanged.AddListener([&](float h) { written.push_back(h); });
    float healGivenSeen = -1;
    hittable->OnHealTaken.Add([&](HitProperties& p, HittableEventArgs*) { healGivenSeen = p.HealGiven; });
    float over = 0;
    hittable->OnOverHeal.Add([&](float o) { over = o; });
    HitProperties heal(nullptr, HitCCTypes::Heal, 0, 10, nullptr, FactionEnum::None, {0, 0}, false);
    EXPECT_FLOAT_EQ(Hit(heal), 5.0f);
    EXPECT_FLOAT_EQ(over, 5.0f);
    EXPECT_FLOAT_EQ(healGivenSeen, 5.0f);
    EXPECT_FLOAT_EQ(target->EntityData.Health(), 100.0f);
    EXPECT_EQ(written, (std::vector<float>{105.0f, 100.0f})); // the excess first, then the maximum
}

// Death used to be raised on every hit that left health below zero, so loot dropped on every hit.
TEST_F(HitPipelineTest, DeathComesOncePerLife) {
    target->EntityData.HealthMax = 10;
    target->EntityData.SetHealth(10);
    HitLog hitLog(hittable);
    struct Step {
        HitCCTypes cc;
        float amount;
        float health;
        int deaths;
    };
    const Step steps[] = {
        {HitCCTypes::Damage, 10, 0, 0},                                          // exactly zero is alive
        {HitCCTypes::Damage, 0.5f, -0.5f, 1}, {HitCCTypes::Damage, 1, -1.5f, 1}, // already dead
        {HitCCTypes::Heal, 5, 3.5f, 1},                                          // alive again
        {HitCCTypes::Damage, 4, -0.5f, 2},
    };
    for (const Step& s : steps) {
        HitProperties record(nullptr, s.cc, s.amount, s.amount, nullptr, FactionEnum::None, {0, 0}, false);
        Hit(record);
        EXPECT_FLOAT_EQ(target->EntityData.Health(), s.health);
        EXPECT_EQ(std::count(hitLog.events.begin(), hitLog.events.end(), "Death"), s.deaths);
    }
    auto below = std::find(hitLog.events.begin(), hitLog.events.end(), "HealthBelowZero");
    ASSERT_NE(below, hitLog.events.end());
    EXPECT_EQ(*(below + 1), "Death");
    EXPECT_EQ(std::count(hitLog.events.begin(), hitLog.events.end(), "HealthBelowZero"), 2);
}

TEST_F(HitPipelineTest, ARecordServesManyHitsEachFromZero) {
    HitProperties record(nullptr, HitCCTypes::Damage, 3, 0, nullptr, FactionEnum::Enemy, {0, 0}, false);
    float seen = 0;
    hittable->OnDamageTaken.Add([&](HitProperties& p, HittableEventArgs*) { seen = p.DamageGiven; });
    EXPECT_FLOAT_EQ(Hit(record), -3.0f);
    EXPECT_FLOAT_EQ(seen, 3.0f);
    EXPECT_FLOAT_EQ(Hit(record), -3.0f);
    EXPECT_FLOAT_EQ(seen, 3.0f);
    EXPECT_FLOAT_EQ(record.Damage, 3.0f);
    EXPECT_FLOAT_EQ(target->EntityData.Health(), 94.0f);
}

TEST_F(HitPipelineTest, AStatusOnAnEntityWithoutAStatusHandlerIsNotAppliedAndTheHitGoesOn) {
    Engine::GameObject* g = Create("Statue", nullptr, false);
    auto* plain = g->AddComponent<EntityHittable>();
    auto* statue = g->AddComponent<Entity>();
    statue->EntityData._health = 10;
    g->SetActive(true);
    RecordingStatus mark("Mark");
    HitProperties record(nullptr, HitCCTypes::Damage | HitCCTypes::StatusEffect, 2, 0, &mark,
                         FactionEnum::None, {0, 0}, false);
    HittableEventArgs args;
    EXPECT_FLOAT_EQ(plain->OnHit(record, &args), -2.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Statue has no EntityStatusHandler"));
    EXPECT_EQ(record.DamageGiven, 0.0f);
}

TEST_F(HitPipelineTest, AuthoredContactHitsOnlyTheFactionsTheHitIsMeantFor) {
    Engine::GameObject* g = Create("Orc", nullptr, false);
    g->AddComponent<ModifierSystem::ModifierHandler>();
    auto* authored = g->AddComponent<DefaultHittable>();
    auto* orc = g->AddComponent<Entity>();
    orc->EntityData.Faction = FactionEnum::Enemy;
    orc->EntityData._health = 10;
    g->SetActive(true);
    auto* hitter = Create("Arrow")->AddComponent<Hitter>();
    hitter->Properties =
        HitProperties(nullptr, HitCCTypes::Damage, 3, 0, nullptr, FactionEnum::Ally, {0, 0}, false);
    authored->CheckHitter(hitter);
    EXPECT_EQ(log.Count("Damage taken: 0 by Orc"), 1);
    EXPECT_FLOAT_EQ(orc->EntityData.Health(), 10.0f);
    hitter->Properties.TargetFaction = FactionEnum::Enemy | FactionEnum::Neutral;
    authored->CheckHitter(hitter);
    EXPECT_EQ(log.Count("Damage taken: -3 by Orc"), 1);
    EXPECT_FLOAT_EQ(orc->EntityData.Health(), 7.0f);
}

} // namespace
} // namespace Tallowmere::Testing
