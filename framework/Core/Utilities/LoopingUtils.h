#pragma once

#include "framework/Core/Utilities/BoundsInt.h"

#include "engine/core/MathTypes.h"

#include <span>
#include <vector>

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::Core {

// Loops over transforms and integer sizes that level layouts repeat: shifting rows of objects, walking a
// hierarchy level by level, scaling grid widths.
class LoopingUtils {
public:
    // Adds `distance` to the world x of the transform (nothing for a null transform).
    static void MoveX(Engine::Transform* transform, float distance);
    // MoveX on each, in order.
    static void MoveAllX(std::span<Engine::Transform* const> transforms, float distance);
    // Level 0: the transform itself; otherwise, for each child in order, its descendants `level` - 1
    // levels further down, concatenated (depth first). Empty for a negative level or a null transform.
    static std::vector<Engine::Transform*> GetChildrenAtLevel(Engine::Transform* transform, int level);
    // x replaced by floor(x * scale).
    static Engine::Vector2Int ScaleX(Engine::Vector2Int vector, float scale);
    static Engine::Vector3Int ScaleX(Engine::Vector3Int vector, float scale);
    // Position x and size x each replaced by floor(value * scale).
    static BoundsInt ScaleX(BoundsInt bounds, float scale);

private:
    static void CollectAtLevel(Engine::Transform* transform, int level, std::vector<Engine::Transform*>& out);
    static int ScaledX(int x, float scale);
};

} // namespace Tallowmere::Core
