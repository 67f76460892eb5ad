#pragma once
// The 3D physics settings and queries. Settings are process-wide, like project settings; queries ask
// the physics world of the current world and see colliders where the last physics step left them
// (unless autoSyncTransforms is on).
//
//   RaycastHit hit;
//   if (Physics::Raycast(ray, hit, 50.0f, Layers::GetMask({"Ground"}))) Land(hit.point);

#include "engine/core/MathTypes.h"
#include "engine/core/Ray.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Tallowmere::Engine {

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Every layer but "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << 2)); }
    static constexpr LayerMask AllLayers() { return LayerMask::Everything(); }

    // World gravity, read at every step.
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Contact messages refill one Collision instead of making a new one per message.
    static inline bool reuseCollisionCallbacks = true;
    // When on, queries first push transform changes to the physics world; when off (the default),
    // transforms are pushed at the physics step (and by SyncTransforms).
    static inline bool autoSyncTransforms = false;
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers.
    static inline bool queriesHitTriggers = false;

    // --- Ray casts ---
    // The closest hit along the ray within maxDistance (Infinity for no limit). A ray that starts inside
    // a collider does not hit that collider. A zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, LayerMask layerMask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        LayerMask layerMask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask layerMask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first (one per collider).
    static std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
               LayerMask layerMask = DefaultRaycastLayers(),
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = Infinity, LayerMask layerMask = DefaultRaycastLayers(),
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits into `results` without allocating; returns how many were written.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               LayerMask layerMask = DefaultRaycastLayers(),
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // --- Layer collision matrix (symmetric, every pair collides by default) ---
    // Throws std::out_of_range for a layer outside 0..31.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers that `layer` collides with.
    static LayerMask GetLayerCollisionMask(int layer);
    // Counts changes of the matrix, so that physics worlds notice them.
    static uint32_t LayerMatrixVersion();

    // Pushes transform changes (moved static colliders and kinematic bodies, teleported bodies, new and
    // changed colliders) to the physics world of the current world now.
    static void SyncTransforms();

    // Back to the defaults: gravity, the flags, the layer matrix and the layer names.
    static void ResetSettings();
};

} // namespace Tallowmere::Engine
