#include "framework/SkillSystem/Skills/MiniGunSkill.h"

#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Entity.h"

namespace Tallowmere::EntityNamespace {

void MiniGunSkill::OnCastTimeTick(float, float) {
    (void)ValidateTarget(Target.Get(), Range);
}

bool MiniGunSkill::ValidateTarget(const Entity* target, float range) const {
    const EntityCaster* caster = Caster.Get();
    const Entity* self = caster ? caster->Entity.Get() : nullptr;
    if (!self || !target) return false;
    const Engine::Vector2 d = target->EntityFW2DPosition() - self->EntityFW2DPosition();
    if (glm::dot(d, d) > range * range) return false;
    return static_cast<bool>(target->EntityHittable);
}

} // namespace Tallowmere::EntityNamespace
