#pragma once

#include "framework/SkillSystem/Skills/Skill.h"

namespace Tallowmere::EntityNamespace {

// A skill that strikes an area; it adds nothing to Skill (the area is its effects' and its Shape).
class AoEAttack : public Skill {};

} // namespace Tallowmere::EntityNamespace
