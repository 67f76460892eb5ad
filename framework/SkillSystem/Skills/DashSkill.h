#pragma once

#include "framework/SkillSystem/Skills/Skill.h"

namespace Tallowmere::EntityNamespace {

// A skill that moves its caster; it adds nothing to Skill (the dash is its effect's).
class DashSkill : public Skill {};

} // namespace Tallowmere::EntityNamespace
