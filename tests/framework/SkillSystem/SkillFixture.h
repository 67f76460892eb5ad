#pragma once
// Entities that cast: a caster and a controller on each, skills built in code from small parts, and an
// effect that writes down who ran it. Frames of 0.02 s (EntityFixture).

#include "tests/framework/Entity/EntityFixture.h"

#include "framework/Entity/Casting/PlayerCaster.h"
#include "framework/Entity/Controllers/EntityController.h"
#include "framework/FrameworkRegistration.h"
#include "framework/SkillSystem/Conditions/CastCondition.h"
#include "framework/SkillSystem/Conditions/CooldownCastCondition.h"
#include "framework/SkillSystem/Conditions/SkillEffectCompleteTriggerCondition.h"
#include "framework/SkillSystem/Conditions/SkillStartedTriggerCondition.h"
#include "framework/SkillSystem/SkillEffect.h"
#include "framework/SkillSystem/SkillSets/SkillSetSwapper.h"
#include "framework/SkillSystem/Skills/DefaultSkill.h"
#include "framework/SkillSystem/Targeting/SkillTargetHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Testing {

// Writes "<Label> by <caster's object>" into `Ran` when evaluated, between its before- and after-cast
// events.
class RecordingEffect : public EntityNamespace::SkillEffect {
public:
    std::string Label;
    static inline std::vector<std::string> Ran;

    bool EvaluateEffect(EntityNamespace::EntityCaster* caster,
                        const EntityNamespace::InternalSkillTargetPayload& payload) override {
        SkillEffectEvents.InvokeEffectBeforeCast(this, nullptr);
        Ran.push_back(Label + " by " + (caster ? caster->gameObject()->Name() : "nobody"));
        lastPayload = payload;
        SkillEffectEvents.InvokeEffectAfterCast(this, nullptr);
        return true;
    }

    EntityNamespace::InternalSkillTargetPayload lastPayload;

    static void Reflect(Engine::TypeBuilder<RecordingEffect>& t) {
        t.Field("Label", &RecordingEffect::Label);
    }
};

// Answers what it is told to.
class SwitchCondition : public EntityNamespace::CastCondition {
public:
    float answer = 1.0f;
    float Evaluate(EntityNamespace::Skill*) override { return answer; }
};

// A player-style controller: requests with the warnings, casts directly, swaps skill sets.
class TestController : public EntityNamespace::EntityController, public EntityNamespace::SkillSetSwapper {
public:
    using EntityController::CheckSkillRequest;
    using EntityController::TargetAndRequestSkill;
    using SkillSetSwapper::StartSkillSets;

    void RequestExecuteSkill(EntityNamespace::Skill* skill,
                             const EntityNamespace::InternalSkillTargetPayload& payload) override {
        if (EntityNamespace::Skill* own = CheckSkillRequest(skill))
            Entity->EntityCaster->TryCast(own, payload);
    }
    void CheckAndExecuteSkill(EntityNamespace::Skill* skill) override { TargetAndRequestSkill(skill); }
    EntityNamespace::EntityCaster* SkillSetCaster() const override {
        return Entity ? Entity->EntityCaster.Get() : nullptr;
    }
};

class SkillFixture : public EntityFixture {
protected:
    using Skill = EntityNamespace::Skill;
    using TargetingType = EntityNamespace::TargetingType;

    SkillFixture() {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        RegisterFrameworkTypes(types);
        types.Register<RecordingEffect, EntityNamespace::SkillEffect>("RecordingEffect");
        types.Register<SwitchCondition, EntityNamespace::CastCondition>("SwitchCondition");
        RecordingEffect::Ran.clear();
    }

    // An entity with a caster and a test controller (and the companions of EntityFixture::Spawn). The
    // caster starts with `skills` (copies of them, as authored skills are). It registers at its first
    // frame: Step() after spawning.
    EntityNamespace::Entity* SpawnCaster(const char* name, FactionEnum faction,
                                         Engine::Vector2 position = {0, 0}, std::vector<Skill*> skills = {}) {
        Engine::GameObject* g = Create(name, nullptr, false);
        g->transform()->SetPosition({position.x, position.y, 0.0f});
        g->AddComponent<ModifierSystem::ModifierHandler>();
        g->AddComponent<EntityNamespace::EntityStatusHandler>();
        g->AddComponent<EntityNamespace::EntityHittable>();
        g->AddComponent<EntityNamespace::Knockback>();
        g->AddComponent<EntityNamespace::EntityMovement>();
        auto* caster = g->AddComponent<EntityNamespace::PlayerCaster>();
        for (Skill* s : skills)
            caster->_availableSkills.emplace_back(s);
        g->AddComponent<TestController>();
        auto* entity = g->AddComponent<EntityNamespace::Entity>();
        entity->EntityData.Faction = faction;
        entity->EntityData._health = 100.0f;
        entity->EntityData.HealthMax = 100.0f;
        entity->EntityData.DamageBase = 1.0f;
        entity->EntityData.MovementSpeedBase =
            ModifierSystem::ModifiableNumber(2.0f, "Speed", {"Move"}, false);
        g->SetActive(true);
        return entity;
    }
    static EntityNamespace::EntityCaster* CasterOf(EntityNamespace::Entity* e) {
        return e->EntityCaster.Get();
    }
    static TestController* ControllerOf(EntityNamespace::Entity* e) {
        return static_cast<TestController*>(e->EntityController.Get());
    }

    // A skill owned by the test.
    EntityNamespace::DefaultSkill* MakeSkill(const std::string& name,
                                             TargetingType targeting = TargetingType::Self,
                                             FactionEnum faction = FactionEnum::Enemy) {
        auto skill = std::make_unique<EntityNamespace::DefaultSkill>();
        skill->SetName(name);
        skill->TargetingType = targeting;
        skill->TargetFaction = faction;
        owned.push_back(std::move(skill));
        return static_cast<EntityNamespace::DefaultSkill*>(owned.back().get());
    }
    template <class T>
    T* Make(const std::string& name = "") {
        auto asset = std::make_unique<T>();
        asset->SetName(name);
        T* raw = asset.get();
        owned.push_back(std::move(asset));
        return raw;
    }
    RecordingEffect* MakeEffect(const std::string& label) {
        RecordingEffect* effect = Make<RecordingEffect>(label);
        effect->Label = label;
        return effect;
    }
    // Runs when the skill is cast.
    Skill::SkillEffectContainer OnCast(RecordingEffect* effect) {
        return {effect, {Make<EntityNamespace::SkillStartedTriggerCondition>()}};
    }
    // Runs after `before` has completed.
    Skill::SkillEffectContainer After(RecordingEffect* before, RecordingEffect* effect,
                                      bool singleCast = true) {
        auto* trigger = Make<EntityNamespace::SkillEffectCompleteTriggerCondition>();
        trigger->TargetEffect = before;
        trigger->IsSingleCast = singleCast;
        return {effect, {trigger}};
    }

    // Asks the entity's controller for the skill the way a player controller does.
    bool Request(EntityNamespace::Entity* e, Skill* skill) {
        return ControllerOf(e)->TargetAndRequestSkill(skill);
    }

    static std::vector<std::string>& Ran() { return RecordingEffect::Ran; }

    std::vector<std::unique_ptr<Engine::DataAsset>> owned;
};

} // namespace Tallowmere::Testing
