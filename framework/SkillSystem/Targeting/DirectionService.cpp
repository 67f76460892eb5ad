#include "framework/SkillSystem/Targeting/DirectionService.h"

#include "framework/Entity/Entity.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Tallowmere::EntityNamespace {

namespace {

using DirectionType = DirectionService::DirectionType;

constexpr float kShortest = 0.00001f;

template <class V>
V Normalised(V v) {
    const float length = std::sqrt(glm::dot(v, v));
    return length > kShortest ? v / length : V(0.0f);
}

[[noreturn]] void ThrowOutsideTable(DirectionType type) {
    throw std::out_of_range("directionType: " + std::to_string(static_cast<int>(type)) +
                            " is not a direction this form can give");
}

// The rules that need only positions (types 0 to 4).
template <class V>
V FromPositions(DirectionType type, V origin, V target, V targeted) {
    switch (type) {
    case DirectionType::None:
        return V(0.0f);
    case DirectionType::TargetToOrigin:
        return Normalised(origin - target);
    case DirectionType::OriginToTarget:
        return Normalised(target - origin);
    case DirectionType::TargetToTargetPos:
        return Normalised(targeted - target);
    case DirectionType::TargetPosToTarget:
        return Normalised(target - targeted);
    default:
        ThrowOutsideTable(type);
    }
}

bool IsWalkingRule(DirectionType type) {
    return type == DirectionType::TowardsTheWalkingDir || type == DirectionType::AwayFromWalkingDir;
}

Engine::Vector2 Walking(DirectionType type, const Entity& entity) {
    const Engine::Vector2 dir = entity.MoveDir();
    return type == DirectionType::AwayFromWalkingDir ? -dir : dir;
}

Engine::Vector2 Planar(const Entity& e) {
    return e.EntityFW2DPosition();
}
Engine::Vector3 World(const Entity& e) {
    return e.EntityWorldPosition();
}

} // namespace

Engine::Vector2 DirectionService::GetDirection(DirectionType type, const Entity* entity,
                                               const Entity* targetEntity, Engine::Vector2 targetedPosition) {
    if (IsWalkingRule(type)) return entity ? Walking(type, *entity) : Engine::Vector2(0.0f);
    if (!entity || !targetEntity)
        return FromPositions(type, Engine::Vector2(0.0f), Engine::Vector2(0.0f), Engine::Vector2(0.0f));
    return FromPositions(type, Planar(*entity), Planar(*targetEntity), targetedPosition);
}

Engine::Vector2 DirectionService::GetDirection(DirectionType type, const Entity* entity,
                                               Engine::Vector2 targetEntityPos,
                                               Engine::Vector2 targetedPosition) {
    if (IsWalkingRule(type)) return entity ? Walking(type, *entity) : Engine::Vector2(0.0f);
    if (!entity)
        return FromPositions(type, Engine::Vector2(0.0f), Engine::Vector2(0.0f), Engine::Vector2(0.0f));
    return FromPositions(type, Planar(*entity), targetEntityPos, targetedPosition);
}

Engine::Vector2 DirectionService::GetDirection(DirectionType type, Engine::Vector2 originPos,
                                               const Entity* targetEntity, Engine::Vector2 targetedPosition) {
    if (!targetEntity)
        return FromPositions(type, Engine::Vector2(0.0f), Engine::Vector2(0.0f), Engine::Vector2(0.0f));
    return FromPositions(type, originPos, Planar(*targetEntity), targetedPosition);
}

Engine::Vector2 DirectionService::GetDirection(DirectionType type, Engine::Vector2 originPos,
                                               Engine::Vector2 targetEntityPos,
                                               Engine::Vector2 targetedPosition) {
    return FromPositions(type, originPos, targetEntityPos, targetedPosition);
}

Engine::Vector2 DirectionService::GetDirection(DirectionType type, const Entity* entity) {
    return GetDirection(type, entity, Engine::Vector2(0.0f), Engine::Vector2(0.0f));
}

Engine::Vector3 DirectionService::GetDirection3D(DirectionType type, const Entity* entity,
                                                 const Entity* targetEntity,
                                                 Engine::Vector3 targetedPosition) {
    if (IsWalkingRule(type)) return GetDirection3D(type, entity);
    if (!entity || !targetEntity)
        return FromPositions(type, Engine::Vector3(0.0f), Engine::Vector3(0.0f), Engine::Vector3(0.0f));
    return FromPositions(type, World(*entity), World(*targetEntity), targetedPosition);
}

Engine::Vector3 DirectionService::GetDirection3D(DirectionType type, const Entity* entity,
                                                 Engine::Vector3 targetEntityPos,
                                                 Engine::Vector3 targetedPosition) {
    if (IsWalkingRule(type)) return GetDirection3D(type, entity);
    if (!entity)
        return FromPositions(type, Engine::Vector3(0.0f), Engine::Vector3(0.0f), Engine::Vector3(0.0f));
    return FromPositions(type, World(*entity), targetEntityPos, targetedPosition);
}

Engine::Vector3 DirectionService::GetDirection3D(DirectionType type, Engine::Vector3 originPos,
                                                 const Entity* targetEntity,
                                                 Engine::Vector3 targetedPosition) {
    if (!targetEntity)
        return FromPositions(type, Engine::Vector3(0.0f), Engine::Vector3(0.0f), Engine::Vector3(0.0f));
    return FromPositions(type, originPos, World(*targetEntity), targetedPosition);
}

Engine::Vector3 DirectionService::GetDirection3D(DirectionType type, Engine::Vector3 originPos,
                                                 Engine::Vector3 targetEntityPos,
                                                 Engine::Vector3 targetedPosition) {
    return FromPositions(type, originPos, targetEntityPos, targetedPosition);
}

Engine::Vector3 DirectionService::GetDirection3D(DirectionType type, const Entity* entity) {
    if (IsWalkingRule(type)) {
        if (!entity) return Engine::Vector3(0.0f);
        const Engine::Vector2 dir = Walking(type, *entity);
        return Engine::Vector3(dir.x, dir.y, 0.0f);
    }
    return GetDirection3D(type, entity, Engine::Vector3(0.0f), Engine::Vector3(0.0f));
}

} // namespace Tallowmere::EntityNamespace
