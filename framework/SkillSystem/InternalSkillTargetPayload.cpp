#include "framework/SkillSystem/InternalSkillTargetPayload.h"

#include "framework/Entity/Entity.h"

namespace Tallowmere::EntityNamespace {

InternalSkillTargetPayload::InternalSkillTargetPayload(Entity* target) : Target(target) {
    if (target) TargetWorldPos = target->EntityWorldPosition();
}

} // namespace Tallowmere::EntityNamespace
