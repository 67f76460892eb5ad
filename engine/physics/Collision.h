#pragma once
// What a contact message (OnCollisionEnter, Stay, Exit) tells the receiver about the other side. It is
// valid only during the call: copy what must be kept. With Physics::reuseCollisionCallbacks the same
// instance is refilled for every message.

#include "engine/core/MathTypes.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace Tallowmere::Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    // The other collider and its body (null for a static collider).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The receiver's velocity minus the other side's, as they met (before the step resolved them).
    Vector3 relativeVelocity{0.0f};
    // The total impulse the step applied to resolve the contact.
    Vector3 impulse{0.0f};
    // The deepest point first; empty for an exit.
    std::vector<ContactPoint> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    // Throws std::out_of_range for an index outside the contacts.
    const ContactPoint& GetContact(int index) const;
    // The other side's body object when it has a body, else its collider's object.
    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace Tallowmere::Engine
