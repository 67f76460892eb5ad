#pragma once
// The 2D physics world's records of bodies and colliders. Backend only: owned by PhysicsWorld2D.

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/physics/Backend/PhysicsState.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace Tallowmere::Engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Engine::PhysicsDetail {

struct Body2DState;

struct Collider2DState {
    Collider2D* collider = nullptr;
    Ref<Collider2D> ref;
    Transform* transform = nullptr;
    GameObject* object = nullptr;
    uint64_t id = 0;

    Body2DState* body = nullptr; // null: a static collider with a static body of its own
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    b2Transform local; // collider frame in its body's frame

    int layer = 0;
    bool isTrigger = false;
    bool onBodyObject = false;
    bool attached = false;
    bool pending = false;
    bool retired = false;
    uint32_t seenVersion = 0;
    Vector2 scale{1.0f};
    ReceiverCache receivers;
};

struct Body2DState {
    Rigidbody2D* rigidbody = nullptr;
    Ref<Rigidbody2D> ref;
    Transform* transform = nullptr;
    GameObject* object = nullptr;
    uint64_t id = 0;

    b2Body* body = nullptr;
    std::vector<Collider2DState*> colliders;
    bool hasChildColliders = false;
    bool dirty = true; // fixtures or mass to rebuild

    uint32_t seenVersion = 0;
    Transform* seenParent = nullptr;
    Vector3 seenLocalPosition{0.0f};
    Quaternion seenLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 seenScale{1.0f};

    b2Vec2 stepStartVelocity{0.0f, 0.0f};
    // A move for the coming step: the velocity that gets it there, and the velocity to restore.
    bool moving = false;
    bool followsTransform = false; // a kinematic or static body that the transform moved
    b2Vec2 restoreVelocity{0.0f, 0.0f};
    float restoreAngularVelocity = 0.0f;
    ReceiverCache receivers;
};

} // namespace Tallowmere::Engine::PhysicsDetail
