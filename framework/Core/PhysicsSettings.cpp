/*
 * Sets two static physics switches, which belong to no scene or object.
 */
#include "framework/Core/PhysicsSettings.h"

#include "engine/physics/Physics.h"

namespace Tallowmere::Core {

void ApplyGamePhysicsSettings() {
    Engine::Physics::reuseCollisionCallbacks = true;
    Engine::Physics::autoSyncTransforms = false;
}

} // namespace Tallowmere::Core
