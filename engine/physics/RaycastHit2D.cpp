/*
 * Finds the transform a 2D ray hit belongs to: the rigid body's if there is one, else the
 * collider's, else null.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tallowmere::Engine {

Transform* RaycastHit2D::transform() const {
    if (rigidbody) return rigidbody->transform();
    return collider ? collider->transform() : nullptr;
}

} // namespace Tallowmere::Engine
