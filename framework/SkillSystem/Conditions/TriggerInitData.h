#pragma once

namespace Tallowmere::EntityNamespace {

class EntityCaster;
class Skill;
class SkillEffect;

// What a trigger condition is initialised with: the caster it belongs to, the skill and the effect it
// guards.
struct TriggerInitData {
    EntityCaster* Caster = nullptr;
    EntityNamespace::Skill* Skill = nullptr;
    EntityNamespace::SkillEffect* SkillEffect = nullptr;
};

} // namespace Tallowmere::EntityNamespace
