/*
 * Forwards 2D queries to the physics module of the current world, which is looked up again on each
 * call. Without a world or a module, a cast reports no hit and a sync does nothing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics/Backend/PhysicsWorld2D.h"

namespace Tallowmere::Engine {

namespace {

PhysicsWorld2D* CurrentPhysics2D() {
    World* world = World::Current();
    return world ? world->GetModule<PhysicsWorld2D>() : nullptr;
}

// One buffer kept between calls, so a single-hit cast can reuse its capacity. All callers share
// it, so the hit is returned by value.
std::vector<RaycastHit2D>& Scratch() {
    static std::vector<RaycastHit2D> hits;
    return hits;
}

} // namespace

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                LayerMask layerMask) {
    PhysicsWorld2D* physics = CurrentPhysics2D();
    if (!physics) return {};
    std::vector<RaycastHit2D>& hits = Scratch();
    // The sixth argument is true here and false in RaycastAll. front() on an empty vector is
    // undefined, so a zero count returns first.
    if (physics->Raycast(origin, direction, distance, layerMask, queriesHitTriggers, true, hits) == 0)
        return {};
    return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance, LayerMask layerMask) {
    std::vector<RaycastHit2D> hits;
    if (PhysicsWorld2D* physics = CurrentPhysics2D())
        physics->Raycast(origin, direction, distance, layerMask, queriesHitTriggers, false, hits);
    return hits;
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld2D* physics = CurrentPhysics2D()) physics->SyncTransforms();
}

void Physics2D::ResetSettings() {
    gravity = Vector2(0.0f, -9.81f);
    queriesHitTriggers = false;
}

} // namespace Tallowmere::Engine
