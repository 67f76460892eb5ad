/*
 * Resolves a hit to the object that moves, preferring the body; an empty hit gives null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Engine {

Transform* RaycastHit::transform() const {
    if (rigidbody) return rigidbody->transform();
    return collider ? collider->transform() : nullptr;
}

} // namespace Tallowmere::Engine
