#pragma once
// What a 2D contact message (OnCollisionEnter2D, Stay2D, Exit2D) tells the receiver about the other side.
// Valid only during the call; with Physics::reuseCollisionCallbacks the same instance is refilled for
// every message.

#include "engine/core/MathTypes.h"
#include "engine/physics/ContactPoint2D.h"

#include <vector>

namespace Tallowmere::Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

class Collision2D {
public:
    // The other collider and its body (null for a static collider).
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    // The receiver's velocity minus the other side's, as they met.
    Vector2 relativeVelocity{0.0f};
    // Empty for an exit.
    std::vector<ContactPoint2D> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    // Throws std::out_of_range for an index outside the contacts.
    const ContactPoint2D& GetContact(int index) const;
    // The other side's body object when it has a body, else its collider's object.
    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace Tallowmere::Engine
