#pragma once
// The 2D physics settings and queries, on the x-y plane. Layers and their collision matrix are the ones
// of Physics (one matrix for 3D and 2D), and so are reuseCollisionCallbacks and autoSyncTransforms.
//
//   RaycastHit2D hit = Physics2D::Raycast(position, Vector2(0, -1), 0.2f, groundMask);
//   if (hit) Land(hit.point);

#include "engine/core/MathTypes.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace Tallowmere::Engine {

class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << 2)); }

    // World 2D gravity, read at every step.
    static inline Vector2 gravity{0.0f, -9.81f};
    // Whether ray casts report trigger colliders.
    static inline bool queriesHitTriggers = false;

    // The closest hit within `distance` (Infinity for no limit); a ray that starts inside a collider does
    // not hit it. A zero direction hits nothing.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Infinity,
                                LayerMask layerMask = DefaultRaycastLayers());
    // Every hit, nearest first (one per collider).
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Infinity,
                                                LayerMask layerMask = DefaultRaycastLayers());

    // Pushes transform changes to the 2D physics of the current world now.
    static void SyncTransforms();
    // Back to the default gravity and trigger setting.
    static void ResetSettings();
};

} // namespace Tallowmere::Engine
