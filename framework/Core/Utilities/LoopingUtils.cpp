#include "framework/Core/Utilities/LoopingUtils.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Tallowmere::Core {

void LoopingUtils::MoveX(Engine::Transform* transform, float distance) {
    if (!transform) return;
    Engine::Vector3 position = transform->Position();
    position.x += distance;
    transform->SetPosition(position);
}

void LoopingUtils::MoveAllX(std::span<Engine::Transform* const> transforms, float distance) {
    for (Engine::Transform* transform : transforms)
        MoveX(transform, distance);
}

std::vector<Engine::Transform*> LoopingUtils::GetChildrenAtLevel(Engine::Transform* transform, int level) {
    std::vector<Engine::Transform*> result;
    if (transform && level >= 0) CollectAtLevel(transform, level, result);
    return result;
}

void LoopingUtils::CollectAtLevel(Engine::Transform* transform, int level,
                                  std::vector<Engine::Transform*>& out) {
    if (level == 0) {
        out.push_back(transform);
        return;
    }
    for (Engine::Transform* child : transform->Children())
        CollectAtLevel(child, level - 1, out);
}

int LoopingUtils::ScaledX(int x, float scale) {
    // In single precision, as authored scales are: 10 x 0.7 gives 7, where double precision gives 6.
    return static_cast<int>(std::floor(static_cast<float>(x) * scale));
}

Engine::Vector2Int LoopingUtils::ScaleX(Engine::Vector2Int vector, float scale) {
    vector.x = ScaledX(vector.x, scale);
    return vector;
}

Engine::Vector3Int LoopingUtils::ScaleX(Engine::Vector3Int vector, float scale) {
    vector.x = ScaledX(vector.x, scale);
    return vector;
}

BoundsInt LoopingUtils::ScaleX(BoundsInt bounds, float scale) {
    bounds.position.x = ScaledX(bounds.position.x, scale);
    bounds.size.x = ScaledX(bounds.size.x, scale);
    return bounds;
}

} // namespace Tallowmere::Core
