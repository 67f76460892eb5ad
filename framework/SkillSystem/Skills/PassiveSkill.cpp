#include "framework/SkillSystem/Skills/PassiveSkill.h"

namespace Tallowmere::EntityNamespace {

void PassiveSkill::CooldownTick(float) {}

} // namespace Tallowmere::EntityNamespace
