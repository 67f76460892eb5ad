#pragma once

#include <cstdint>

namespace Tallowmere::EntityNamespace {

// How a skill chooses its target (SkillTargetHandler). "Enemy" in the names means: of the skill's
// TargetFaction. There is no elite concept: the elite kinds never find a target.
enum class TargetingType : int32_t {
    None = 0,
    ClosestEnemy = 1,
    ClosestEnemyInRange = 2,
    InShape = 3,
    Self = 4,
    ClosestEliteEnemy = 5,
    EliteEnemyInShape = 6,
    MainTarget = 7,
};

} // namespace Tallowmere::EntityNamespace
