#include "framework/SkillSystem/SkillSets/SkillSet.h"

#include "framework/SkillSystem/Skills/Skill.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void SkillSet::Reflect(Engine::TypeBuilder<SkillSet>& t) {
    t.Field("AutoSkills", &SkillSet::AutoSkills);
    t.Field("SwapSkills", &SkillSet::SwapSkills);
    t.Field("SwapOutSkills", &SkillSet::SwapOutSkills);
}

} // namespace Tallowmere::EntityNamespace
