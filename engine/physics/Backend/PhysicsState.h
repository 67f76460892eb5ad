#pragma once
// The physics world's records of bodies, colliders and joints, and what Bullet's collision objects point
// back to. Backend only: owned by PhysicsWorld, reached from the components through their state pointer.

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/physics/Backend/BulletMath.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tallowmere::Engine {
class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Engine::PhysicsDetail {

struct BodyState;
struct ColliderState;
struct JointState;

// Which message handlers the components of one object have, recomputed when its component list changes.
// Components are only ever appended, and instance ids are never reused, so the count and the id of the
// last component tell whether the list is the one seen before.
struct ReceiverCache {
    size_t count = static_cast<size_t>(-1);
    int64_t lastId = -1;
    uint8_t mask = 0;
};

// What the broad-phase filter knows about one Bullet collision object (its user pointer).
struct ActorInfo {
    BodyState* body = nullptr; // the owning body, also for a body's trigger objects
    uint32_t layerBits = 0;    // the layers of its colliders (0: it collides with nothing)
    uint32_t collideMask = 0;  // the layers those colliders collide with
    bool trigger = false;
    bool dynamic = false; // belongs to a non-kinematic body
};

struct ColliderState {
    Collider* collider = nullptr;
    Ref<Collider> ref; // the collider may be gone while a retired record waits for its exit messages
    Transform* transform = nullptr;
    GameObject* object = nullptr;
    uint64_t id = 0; // creation order: orders pairs and messages

    BodyState* body = nullptr; // null for a static collider
    std::unique_ptr<btCollisionShape> shape;
    // Static colliders and triggers have a collision object of their own; a body's solid colliders live
    // in the body's shape.
    std::unique_ptr<btCollisionObject> ownObject;
    ActorInfo info;
    btTransform local = btTransform::getIdentity(); // shape frame in the body's transform frame
    int childIndex = -1;                            // in the body's compound shape

    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    int layer = 0;
    bool isTrigger = false;
    bool onBodyObject = false;
    bool attached = false;  // takes part: has its object in the world, or is in its body's shape
    bool pending = false;   // waits in the attach list
    bool shapeDirty = true; // the shape must be rebuilt from the collider's settings
    bool retired = false;   // the collider left; the record stays until its exit messages are out
    uint32_t seenVersion = 0;
    Vector3 scale{1.0f};
    float volume = 1.0f;
    ReceiverCache receivers;
    bool hasMaterial = false;

    // Exact geometry in the shape frame (world units), for ray casts.
    btVector3 halfExtents{0.5f, 0.5f, 0.5f};
    float radius = 0.5f;
    float halfHeight = 0.0f; // capsule: half the distance between the cap centres
    int axis = 1;
    std::vector<btVector4> planes; // convex mesh: n.x + w <= 0 inside
};

struct JointState {
    Joint* joint = nullptr;
    Ref<Joint> ref;
    BodyState* a = nullptr;
    BodyState* b = nullptr; // null: tied to the world
    std::unique_ptr<btTypedConstraint> constraint;
    bool dirty = true;
    // The joint frame in the transform frames of the two bodies (or the world), taken when the joint first
    // acted, so that it survives changes of the bodies' centres of mass and rebuilds.
    btTransform frameA = btTransform::getIdentity();
    btTransform frameB = btTransform::getIdentity();
    const Rigidbody* framesFor[2] = {nullptr, nullptr};
    bool framesValid = false;
};

struct BodyState {
    Rigidbody* rigidbody = nullptr;
    Ref<Rigidbody> ref;
    Transform* transform = nullptr;
    GameObject* object = nullptr;
    uint64_t id = 0;

    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    ActorInfo info;
    std::vector<ColliderState*> colliders; // solid and trigger, in id order after a rebuild
    std::vector<JointState*> joints;
    int solidCount = 0;
    bool hasChildColliders = false; // colliders on objects below the body's own

    // Bullet's body frame sits at the centre of mass: bodyWorld = transformFrame x com.
    btTransform com = btTransform::getIdentity();
    btTransform comInverse = btTransform::getIdentity();
    btVector3 localInertia{1.0f, 1.0f, 1.0f};
    float inertiaMass = 1.0f; // the mass localInertia is for

    bool kinematic = false;
    bool inWorld = false;
    bool built = false; // has been in the world
    bool shapeDirty = true;
    bool listed = false; // in the continuous or interpolated lists

    // What the body last wrote to (or read from) its transform.
    uint32_t seenVersion = 0;
    Transform* seenParent = nullptr;
    Vector3 seenLocalPosition{0.0f};
    Quaternion seenLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 seenScale{1.0f};

    // The last two step poses of the transform frame, for interpolation.
    Vector3 previousPosition{0.0f};
    Quaternion previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 currentPosition{0.0f};
    Quaternion currentRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // At the start of the step: velocity (for relative velocities) and pose (for sweeps).
    btVector3 stepStartVelocity{0.0f, 0.0f, 0.0f};
    btTransform stepStartPose = btTransform::getIdentity();
    bool moveTarget = false; // a kinematic move whose pose the transform takes after the step
    ReceiverCache receivers;
};

} // namespace Tallowmere::Engine::PhysicsDetail
