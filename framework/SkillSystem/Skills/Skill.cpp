#include "framework/SkillSystem/Skills/Skill.h"

#include "framework/Core/Shapes/Shape.h"
#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/FlagsCodec.h"
#include "framework/SkillSystem/Conditions/CastCondition.h"
#include "framework/SkillSystem/Conditions/TriggerCondition.h"
#include "framework/SkillSystem/SkillEffect.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace Tallowmere::EntityNamespace {

void Skill::SkillEffectContainer::Reflect(Engine::TypeBuilder<SkillEffectContainer>& t) {
    t.Field("SkillEffect", &SkillEffectContainer::SkillEffect);
    t.Field("TriggerConditions", &SkillEffectContainer::TriggerConditions);
}

void Skill::Reflect(Engine::TypeBuilder<Skill>& t) {
    t.Abstract();
    t.Field("CastConditions", &Skill::CastConditions);
    t.Field("SkillEffectsContainers", &Skill::SkillEffectsContainers);
    t.Field("TargetFaction", &Skill::TargetFaction);
    t.Field("TargetingType", &Skill::TargetingType);
    t.Field("Range", &Skill::Range);
    t.Field("CooldownMaxBase", &Skill::CooldownMaxBase);
    t.Field("Shape", &Skill::_shape);
}

Skill::Skill() = default;

Skill::~Skill() {
    ReleaseTriggerConditions();
}

Core::Shape* Skill::Shape() const {
    return _shape.Get();
}

void Skill::OnCastTimeTick(float, float) {}

void Skill::Initialize(EntityCaster* caster) {
    Caster = caster;
    for (SkillEffectContainer& container : SkillEffectsContainers)
        if (EntityNamespace::SkillEffect* effect = container.SkillEffect.Get())
            effect->Initialize(this, caster);
}

bool Skill::IsChanneling() const {
    for (const SkillEffectContainer& container : SkillEffectsContainers)
        if (const EntityNamespace::SkillEffect* effect = container.SkillEffect.Get();
            effect && effect->IsChanneling)
            return true;
    return false;
}

bool Skill::CanBeCasted() {
    for (const Engine::Ref<CastCondition>& condition : CastConditions)
        if (CastCondition* c = condition.Get(); c && c->Evaluate(this) < 1.0f) return false;
    return true;
}

bool Skill::Cast(EntityCaster* caster, const InternalSkillTargetPayload& payload) {
    // A cast needs someone to cast and something to cast at; a refused cast leaves the last one as it
    // was, so the effects still running keep their target.
    if (!payload.Target || !caster || !caster->IsAlive()) return false;
    Target = payload.Target;
    Caster = caster;
    Payload = payload;
    _currentCooldown = SetCurrentCooldownToMax();
    SkillEvents.InvokeSkillBeforeCast(this, nullptr);
    SkillEvents.InvokeSkillCast(this, nullptr);
    return true;
}

float Skill::SetCurrentCooldownToMax() {
    return CooldownMaxBase;
}

bool Skill::Trigger(SkillEffectContainer& fxc) {
    for (const Engine::Ref<TriggerCondition>& condition : fxc.TriggerConditions) {
        TriggerCondition* c = condition.Get();
        if (c && !c->Trigger()) return false;
    }
    return true;
}

void Skill::Tick(float deltaTime) {
    CooldownTick(deltaTime);
    EntityCaster* caster = Caster.Get();
    if (!caster || !Payload) return;
    // The payload is copied: an effect may cast this skill again, which replaces Payload.
    const InternalSkillTargetPayload payload = *Payload;
    const bool targetGone = payload.TargetIsGone();
    for (size_t i = 0; i < SkillEffectsContainers.size(); ++i) {
        if (!Trigger(SkillEffectsContainers[i]) || targetGone) continue;
        if (EntityNamespace::SkillEffect* effect = SkillEffectsContainers[i].SkillEffect.Get())
            effect->EvaluateEffect(caster, payload);
        if (!Caster) return; // the effect ended its caster
    }
}

void Skill::CooldownTick(float deltaTime) {
    _currentCooldown = std::max(_currentCooldown - deltaTime, 0.0f);
}

std::unique_ptr<Skill> Skill::DeepCopy() const {
    std::vector<const Engine::DataAsset*> parts{this};
    for (const SkillEffectContainer& container : SkillEffectsContainers) {
        if (container.SkillEffect) parts.push_back(container.SkillEffect.Get());
        for (const Engine::Ref<TriggerCondition>& condition : container.TriggerConditions)
            if (condition) parts.push_back(condition.Get());
    }
    std::vector<std::unique_ptr<Engine::DataAsset>> copies = Engine::CloneAssets(parts);
    std::unique_ptr<Skill> copy(static_cast<Skill*>(copies.front().release()));
    for (size_t i = 1; i < copies.size(); ++i)
        copy->m_ownedParts.push_back(std::move(copies[i]));
    return copy;
}

void Skill::BindTriggerConditions(EntityCaster* caster) {
    std::vector<std::unique_ptr<TriggerCondition>> clones;
    for (SkillEffectContainer& container : SkillEffectsContainers) {
        std::vector<Engine::Ref<TriggerCondition>> list;
        for (const Engine::Ref<TriggerCondition>& condition : container.TriggerConditions) {
            if (!condition) continue;
            std::unique_ptr<TriggerCondition> clone = Engine::CloneAsset(*condition);
            list.emplace_back(clone.get());
            clone->InitializeTrigger(TriggerInitData{caster, this, container.SkillEffect.Get()});
            clones.push_back(std::move(clone));
        }
        container.TriggerConditions = std::move(list);
    }
    // The clones made before are the patterns of the new ones; only now can they go.
    ReleaseTriggerConditions();
    m_triggerClones = std::move(clones);
}

void Skill::ReleaseTriggerConditions() {
    for (const std::unique_ptr<TriggerCondition>& clone : m_triggerClones)
        clone->ReleaseTrigger();
}

} // namespace Tallowmere::EntityNamespace
