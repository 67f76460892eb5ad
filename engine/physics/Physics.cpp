/*
 * Static entry points for ray casts, layer collision rules and global physics settings. Each query
 * looks up the current world's PhysicsWorld anew and reports no hit when there is none; the
 * overloads funnel into the versions taking an origin and a direction, except RaycastNonAlloc,
 * which casts directly. The layer matrix and settings belong to the process, not to a world, so
 * they carry over when the current world changes.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/Backend/PhysicsWorld.h"
#include "engine/physics/Layers.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Tallowmere::Engine {

namespace {

// Bit b of row a is set when layers a and b collide. The matrix is symmetric, so every edit must
// write both rows. `version` rises with each change, which lets a reader detect one by comparing
// numbers instead of 32 rows.
struct LayerMatrix {
    std::array<uint32_t, 32> rows;
    uint32_t version = 1;
    LayerMatrix() { rows.fill(0xFFFFFFFFu); }
};

LayerMatrix& Matrix() {
    static LayerMatrix matrix;
    return matrix;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("A layer must be between 0 and 31: " + std::to_string(layer));
}

// The physics world of the current world; none before the first body or collider (nothing to hit).
PhysicsWorld* CurrentPhysics() {
    World* world = World::Current();
    return world ? world->GetModule<PhysicsWorld>() : nullptr;
}

bool HitsTriggers(QueryTriggerInteraction triggers) {
    switch (triggers) {
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::Collide:
        return true;
    case QueryTriggerInteraction::UseGlobal:
        // UseGlobal leaves the switch and takes the project-wide setting, read at the time of the
        // query.
        break;
    }
    return Physics::queriesHitTriggers;
}

std::vector<RaycastHit>& Scratch() {
    // One buffer shared by the queries that copy their results out, so its capacity is reused
    // between casts. Its contents last only until the next such query; never hand out a reference
    // to it.
    static std::vector<RaycastHit> hits;
    return hits;
}

} // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    // Reset before any return, so a miss leaves a default hit and not the caller's old one.
    hit = RaycastHit{};
    PhysicsWorld* physics = CurrentPhysics();
    if (!physics) return false;
    std::vector<RaycastHit>& hits = Scratch();
    Ray ray;
    ray.origin = origin;
    ray.direction = direction;
    if (physics->Raycast(ray, maxDistance, layerMask, HitsTriggers(triggers), true, hits) == 0) return false;
    // The answer is whichever hit the physics world puts first. It is copied because the buffer
    // will be reused.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    // A vector of its own, not the shared buffer, because the caller keeps it.
    std::vector<RaycastHit> hits;
    PhysicsWorld* physics = CurrentPhysics();
    if (!physics) return hits;
    Ray ray;
    ray.origin = origin;
    ray.direction = direction;
    physics->Raycast(ray, maxDistance, layerMask, HitsTriggers(triggers), false, hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = CurrentPhysics();
    if (!physics || results.empty()) return 0;
    std::vector<RaycastHit>& hits = Scratch();
    int count = physics->Raycast(ray, maxDistance, layerMask, HitsTriggers(triggers), false, hits);
    // Hits beyond the span are dropped: 5 hits into room for 3 write and return 3. A return value
    // equal to the span's size can therefore mean that there were more.
    int written = std::min(count, static_cast<int>(results.size()));
    for (int i = 0; i < written; ++i)
        results[static_cast<size_t>(i)] = hits[static_cast<size_t>(i)];
    return written;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before anything is written, so a throw leaves the matrix as it was.
    // The checks also keep the shifts below within 0 to 31.
    CheckLayer(layer1);
    CheckLayer(layer2);
    LayerMatrix& m = Matrix();
    uint32_t bit1 = 1u << layer1;
    uint32_t bit2 = 1u << layer2;
    uint32_t before1 = m.rows[static_cast<size_t>(layer1)];
    uint32_t before2 = m.rows[static_cast<size_t>(layer2)];
    if (ignore) {
        // Ignoring layers 4 and 5 clears bit 5 (32) in row 4 and bit 4 (16) in row 5. When both
        // layers are the same, the two lines clear the same bit, which does no harm.
        m.rows[static_cast<size_t>(layer1)] &= ~bit2;
        m.rows[static_cast<size_t>(layer2)] &= ~bit1;
    } else {
        m.rows[static_cast<size_t>(layer1)] |= bit2;
        m.rows[static_cast<size_t>(layer2)] |= bit1;
    }
    // Repeating a setting already in force leaves the version alone, so readers see no false
    // change.
    if (before1 != m.rows[static_cast<size_t>(layer1)] || before2 != m.rows[static_cast<size_t>(layer2)])
        ++m.version;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    // One row is enough because the matrix is symmetric.
    return (Matrix().rows[static_cast<size_t>(layer1)] & (1u << layer2)) == 0;
}

LayerMask Physics::GetLayerCollisionMask(int layer) {
    // Doesn't throw, unlike its neighbours: the layer is wrapped to its low five bits, so 33 reads
    // row 1 and -1 reads row 31.
    return LayerMask(Matrix().rows[static_cast<size_t>(layer) & 31u]);
}

uint32_t Physics::LayerMatrixVersion() {
    return Matrix().version;
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* physics = CurrentPhysics()) physics->SyncTransforms();
}

void Physics::ResetSettings() {
    gravity = Vector3(0.0f, -9.81f, 0.0f);
    reuseCollisionCallbacks = true;
    autoSyncTransforms = false;
    queriesHitTriggers = false;
    LayerMatrix& m = Matrix();
    bool changed = false;
    for (uint32_t& row : m.rows) {
        // Compared before the row is overwritten; afterwards the difference would be lost.
        changed |= row != 0xFFFFFFFFu;
        row = 0xFFFFFFFFu;
    }
    // The version moves forward and doesn't return to 1, so a reader holding an older number still
    // notices the reset.
    if (changed) ++m.version;
    Layers::ResetNames();
}

} // namespace Tallowmere::Engine
