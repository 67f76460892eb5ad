#include "framework/Entity/Casting/EntityCaster.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityFindService.h"
#include "framework/SkillSystem/Skills/Skill.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tallowmere::EntityNamespace {

void EntityCaster::Reflect(Engine::TypeBuilder<EntityCaster>& t) {
    t.Abstract();
    t.Field("_availableSkills", &EntityCaster::_availableSkills);
}

EntityCaster::EntityCaster() = default;
EntityCaster::~EntityCaster() = default;

EntityData& EntityCaster::EntityData() const {
    return Entity->EntityData;
}

void EntityCaster::Awake() {
    Entity = GetComponent<EntityNamespace::Entity>();
    // The authored skills are shared assets: the caster casts copies of its own, so that cooldowns,
    // effect flags and trigger states are this caster's.
    std::vector<Engine::Ref<Skill>> authored = std::move(_availableSkills);
    _availableSkills.clear();
    for (const Engine::Ref<Skill>& skill : authored)
        if (skill) AddSkillCopy(*skill);
}

void EntityCaster::Update() {
    const float delta = Engine::Time::DeltaTime();
    m_tickList.assign(_availableSkills.begin(), _availableSkills.end());
    for (const Engine::Ref<Skill>& skill : m_tickList)
        if (Skill* s = skill.Get()) s->Tick(delta);
}

void EntityCaster::OnDestroy() {
    for (const Engine::Ref<Skill>& skill : _availableSkills)
        if (skill) skill->ReleaseTriggerConditions();
}

void EntityCaster::RemoveSkill(Skill* skill) {
    auto it = std::find_if(_availableSkills.begin(), _availableSkills.end(),
                           [skill](const Engine::Ref<Skill>& s) { return s.Get() == skill; });
    if (it == _availableSkills.end()) return;
    _availableSkills.erase(it);
    if (skill) skill->ReleaseTriggerConditions();
}

bool EntityCaster::CanCast(Skill* skill) {
    if (!skill) return false;
    switch (skill->TargetingType) {
    case TargetingType::None:
    case TargetingType::InShape:
        return skill->CanBeCasted();
    case TargetingType::ClosestEnemy:
    case TargetingType::ClosestEnemyInRange:
    case TargetingType::ClosestEliteEnemy:
    case TargetingType::EliteEnemyInShape:
        if (EntityFindService::GetNumberOfEntities(skill->TargetFaction) == 0) return false;
        return skill->CanBeCasted();
    case TargetingType::Self:
        if (!Entity) {
            Engine::Log::Error("Something has went terribly wrong", this);
            return false;
        }
        return skill->CanBeCasted();
    case TargetingType::MainTarget:
        if (!Entity || !Entity->MainTarget) return false;
        return skill->CanBeCasted();
    }
    throw std::out_of_range("TargetingType " + std::to_string(static_cast<int>(skill->TargetingType)) +
                            " of the skill " + skill->Name() + " is not a targeting type");
}

bool EntityCaster::TryCast(Skill* skill, const InternalSkillTargetPayload& payload) {
    return skill && skill->Cast(this, payload);
}

void EntityCaster::AddSkill(Skill* skill) {
    if (!skill) return;
    const bool held = std::any_of(_availableSkills.begin(), _availableSkills.end(),
                                  [skill](const Engine::Ref<Skill>& s) { return s.Get() == skill; });
    if (!held) _availableSkills.emplace_back(skill);
    skill->Initialize(this);
    skill->BindTriggerConditions(this);
}

Skill* EntityCaster::AddSkillCopy(const Skill& asset) {
    std::unique_ptr<Skill> copy = asset.DeepCopy();
    Skill* skill = copy.get();
    m_ownedSkills.push_back({Engine::Ref<Skill>(const_cast<Skill*>(&asset)), std::move(copy)});
    AddSkill(skill);
    return skill;
}

std::vector<Skill*> EntityCaster::GetTempSkillList() const {
    std::vector<Skill*> list;
    list.reserve(_availableSkills.size());
    for (const Engine::Ref<Skill>& skill : _availableSkills)
        list.push_back(skill.Get());
    return list;
}

Skill* EntityCaster::GetSkill(const Skill* skill) const {
    if (!skill) return nullptr;
    for (const Engine::Ref<Skill>& held : _availableSkills)
        if (held.Get() == skill) return held.Get();
    for (const OwnedSkill& owned : m_ownedSkills) {
        if (owned.asset.Get() != skill) continue;
        for (const Engine::Ref<Skill>& held : _availableSkills)
            if (held.Get() == owned.copy.get()) return held.Get();
    }
    return nullptr;
}

} // namespace Tallowmere::EntityNamespace
