/*
 * Resolves the other side of a contact to its object and transform, and guards access to the
 * contact points.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <stdexcept>
#include <string>

namespace Tallowmere::Engine {

const ContactPoint& Collision::GetContact(int index) const {
    // With no contacts, as on an exit, even index 0 throws.
    if (index < 0 || index >= ContactCount())
        throw std::out_of_range("Contact " + std::to_string(index) + " of " + std::to_string(ContactCount()));
    return contacts[static_cast<size_t>(index)];
}

GameObject* Collision::gameObject() const {
    // The body wins, so hitting a collider on a child limb yields the object that carries the
    // body.
    if (rigidbody) return rigidbody->gameObject();
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* object = gameObject();
    return object ? object->transform() : nullptr;
}

} // namespace Tallowmere::Engine
