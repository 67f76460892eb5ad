#pragma once

#include "engine/core/MathTypes.h"

#include <cstdint>

namespace Tallowmere::EntityNamespace {

class Entity;

// Turns a direction rule into a vector for skill effects (where a projectile flies, which way a
// knockback pushes), from an origin O (the caster), a target T and a targeted position P:
//
//     None                  zero
//     TargetToOrigin        O - T, normalised
//     OriginToTarget        T - O, normalised
//     TargetToTargetPos     P - T, normalised
//     TargetPosToTarget     T - P, normalised
//     TowardsTheWalkingDir  the origin entity's MoveDir, as it is
//     AwayFromWalkingDir    minus the origin entity's MoveDir, as it is
//
// A vector of length 0.00001 or less normalises to zero. The walking rules need an origin entity: with a
// position as origin they are outside the table and throw std::out_of_range naming "directionType", as
// does any value outside the enumeration. An entity stands for its planar position (GetDirection) or its
// world position (GetDirection3D); an absent entity gives the zero vector. GetDirection(type, entity)
// takes the target and the targeted position at the origin of the plane.
//
//     Engine::Vector2 d = DirectionService::GetDirection(DirectionService::DirectionType::OriginToTarget,
//                                                        caster->Entity, payload.Target.Get(), {0, 0});
class DirectionService {
public:
    enum class DirectionType : int32_t {
        None = 0,
        TargetToOrigin = 1,
        OriginToTarget = 2,
        TargetToTargetPos = 3,
        TargetPosToTarget = 4,
        TowardsTheWalkingDir = 5,
        AwayFromWalkingDir = 6,
    };

    static Engine::Vector2 GetDirection(DirectionType type, const Entity* entity, const Entity* targetEntity,
                                        Engine::Vector2 targetedPosition);
    static Engine::Vector2 GetDirection(DirectionType type, const Entity* entity,
                                        Engine::Vector2 targetEntityPos, Engine::Vector2 targetedPosition);
    static Engine::Vector2 GetDirection(DirectionType type, Engine::Vector2 originPos,
                                        const Entity* targetEntity, Engine::Vector2 targetedPosition);
    static Engine::Vector2 GetDirection(DirectionType type, Engine::Vector2 originPos,
                                        Engine::Vector2 targetEntityPos, Engine::Vector2 targetedPosition);
    static Engine::Vector2 GetDirection(DirectionType type, const Entity* entity);

    static Engine::Vector3 GetDirection3D(DirectionType type, const Entity* entity,
                                          const Entity* targetEntity, Engine::Vector3 targetedPosition);
    static Engine::Vector3 GetDirection3D(DirectionType type, const Entity* entity,
                                          Engine::Vector3 targetEntityPos, Engine::Vector3 targetedPosition);
    static Engine::Vector3 GetDirection3D(DirectionType type, Engine::Vector3 originPos,
                                          const Entity* targetEntity, Engine::Vector3 targetedPosition);
    static Engine::Vector3 GetDirection3D(DirectionType type, Engine::Vector3 originPos,
                                          Engine::Vector3 targetEntityPos, Engine::Vector3 targetedPosition);
    static Engine::Vector3 GetDirection3D(DirectionType type, const Entity* entity);
};

} // namespace Tallowmere::EntityNamespace
