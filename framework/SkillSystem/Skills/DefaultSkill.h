#pragma once

#include "framework/SkillSystem/Skills/Skill.h"

namespace Tallowmere::EntityNamespace {

// A skill that adds nothing to Skill: what most authored skills are.
class DefaultSkill : public Skill {};

} // namespace Tallowmere::EntityNamespace
