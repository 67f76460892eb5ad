/*
 * Copies one component's values over the process-wide physics state, replacing what an earlier
 * Apply set.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/ContentLibrary.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

namespace Tallowmere::Engine {

void PhysicsSettings::Apply() const {
    Physics::gravity = gravity;
    Physics2D::gravity = gravity2D;
    Physics::reuseCollisionCallbacks = reuseCollisionCallbacks;
    Physics::autoSyncTransforms = autoSyncTransforms;
    Physics::queriesHitTriggers = queriesHitTriggers;
    Physics2D::queriesHitTriggers = queriesHitTriggers2D;
    // Clearing comes first, since the list holds only exceptions and older ones would linger.
    // Starting b at a is enough for a symmetric matrix: (3, 5) also covers (5, 3), and (3, 3) is
    // included.
    for (int a = 0; a < Layers::kCount; ++a)
        for (int b = a; b < Layers::kCount; ++b)
            Physics::IgnoreLayerCollision(a, b, false);
    for (const LayerCollisionPair& pair : ignoredLayerCollisions)
        Physics::IgnoreLayerCollision(pair.layer1, pair.layer2, true);
    const ProjectSettings& project = ContentLibrary::Main().Settings();
    for (int layer = 0; layer < Layers::kCount; ++layer)
        Layers::SetLayerName(layer, project.LayerName(layer));
}

} // namespace Tallowmere::Engine
