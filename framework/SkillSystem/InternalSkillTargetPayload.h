#pragma once

#include "framework/Entity/FactionEnum.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::EntityNamespace {

class Entity;

// What a cast is aimed at: the target entity, where it stood (world position) and the factions the
// skill is meant for. Built by SkillTargetHandler before a cast; Skill::InternalSkillTargetPayload.
struct InternalSkillTargetPayload {
    Engine::Ref<Entity> Target;
    Engine::Vector3 TargetWorldPos{0.0f};
    FactionEnum TargetFaction = FactionEnum::None;

    InternalSkillTargetPayload() = default;
    // Aimed at the entity, where it stands now.
    explicit InternalSkillTargetPayload(Entity* target);
    // Aimed at a point, no entity.
    explicit InternalSkillTargetPayload(Engine::Vector3 targetWorldPos) : TargetWorldPos(targetWorldPos) {}

    // Whether the payload named an entity that has been destroyed since.
    bool TargetIsGone() const { return Target.WasSet() && !Target; }
};

} // namespace Tallowmere::EntityNamespace
