#pragma once

#include "framework/SkillSystem/Skills/Skill.h"

namespace Tallowmere::EntityNamespace {

// A skill that throws projectiles over and over; it adds nothing to Skill.
class ProjectileAutoAttack : public Skill {};

} // namespace Tallowmere::EntityNamespace
