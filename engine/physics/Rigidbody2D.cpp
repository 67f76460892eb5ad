#include "engine/physics/Rigidbody2D.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Backend/PhysicsWorld2D.h"

#include <cmath>
#include <string>

namespace Tallowmere::Engine {

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Property("bodyType", &Rigidbody2D::BodyType, &Rigidbody2D::SetBodyType);
    t.Property("mass", &Rigidbody2D::Mass, &Rigidbody2D::SetMass);
    t.Property("drag", &Rigidbody2D::Drag, &Rigidbody2D::SetDrag);
    t.Property("angularDrag", &Rigidbody2D::AngularDrag, &Rigidbody2D::SetAngularDrag);
    t.Property("gravityScale", &Rigidbody2D::GravityScale, &Rigidbody2D::SetGravityScale);
    t.Property("freezeRotation", &Rigidbody2D::FreezeRotation, &Rigidbody2D::SetFreezeRotation);
    t.Property("collisionDetectionMode", &Rigidbody2D::CollisionDetectionMode,
               &Rigidbody2D::SetCollisionDetectionMode);
    t.Method("WakeUp", &Rigidbody2D::WakeUp);
    t.Method("Sleep", &Rigidbody2D::Sleep);
    t.Method("SetGravityScale", &Rigidbody2D::SetGravityScale);
}

using namespace PhysicsDetail;

namespace {

bool Finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2Vec2 ToB2(const Vector2& v) {
    return b2Vec2(v.x, v.y);
}

} // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    if (World* world = gameObject()->GetWorld()) m_world = PhysicsWorld2D::Of(*world);
}

void Rigidbody2D::OnEnable() {
    if (m_world) m_world->AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (m_world) m_world->RemoveBody(this);
}

// --- Settings -------------------------------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (m_type == type) return;
    if (m_state && m_type == RigidbodyType2D::Kinematic && type == RigidbodyType2D::Dynamic) {
        // Must run before the type changes and the world is told. Velocity() gives restoreVelocity
        // while a move is under way, so m_velocity gets the body's own velocity and not the one
        // carrying it to its target.
        m_velocity = Velocity();
    }
    m_type = type;
    if (m_state) m_world->BodySettingsChanged(*m_state);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    // Passing false makes the body dynamic even if it was static.
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negatives, NaN and infinity are refused and the old mass stays; AddForce divides by
    // it.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("A 2D rigid body's mass must be greater than 0, not " + std::to_string(mass), this);
        return;
    }
    m_mass = mass;
    if (m_state) m_world->BodySettingsChanged(*m_state);
}

void Rigidbody2D::SetDrag(float drag) {
    m_drag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    // Box2D itself divides the velocity by (1 + damping x step), so the drag goes in unconverted,
    // unlike in the 3D body. Drag 2 with a step of 0.02 divides by 1.04.
    if (m_state) m_state->body->SetLinearDamping(m_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_angularDrag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (m_state) m_state->body->SetAngularDamping(m_angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    // Negative scales are allowed and make the body rise; a value that is not finite becomes 1.
    m_gravityScale = std::isfinite(scale) ? scale : 1.0f;
    if (!m_state) return;
    m_state->body->SetGravityScale(m_gravityScale);
    // Box2D applies no gravity to a sleeping body, so a resting one would miss the change.
    if (m_type == RigidbodyType2D::Dynamic) m_state->body->SetAwake(true);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    if (m_state) m_world->BodySettingsChanged(*m_state);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetection2D mode) {
    m_detection = mode;
    // By default Box2D already sweeps dynamic bodies against static ones; the bullet flag adds the
    // sweep against other moving bodies.
    if (m_state) m_state->body->SetBullet(mode == CollisionDetection2D::Continuous);
}

// --- State ----------------------------------------------------------------------------------------------

Vector2 Rigidbody2D::Position() const {
    if (!m_state) return Vector2(transform()->Position());
    const b2Vec2& p = m_state->body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    if (!m_state) {
        // The angle comes from where the local x axis points: (0, 1) gives 90. This stays within
        // -180 to 180, while Box2D's angle below keeps counting past a full turn.
        Vector3 right = transform()->Right();
        return glm::degrees(std::atan2(right.y, right.x));
    }
    return glm::degrees(m_state->body->GetAngle());
}

void Rigidbody2D::SetPosition(const Vector2& position) {
    if (!Finite(position)) return;
    if (!m_state) {
        Vector3 p = transform()->Position();
        // The 2D position has no z, so the transform's own is kept.
        transform()->SetPosition({position.x, position.y, p.z});
        return;
    }
    m_world->Teleport(*m_state, position, Rotation());
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    if (!m_state) {
        // Replaces the whole rotation, so a tilt about x or y is lost.
        transform()->SetRotation(glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1)));
        return;
    }
    m_world->Teleport(*m_state, Position(), degrees);
}

Vector2 Rigidbody2D::Velocity() const {
    if (!m_state) return m_velocity;
    // During a move the Box2D velocity is the one that carries the body to its target, so callers
    // get the velocity set aside for afterwards.
    const b2Vec2& v = m_state->moving ? m_state->restoreVelocity : m_state->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
    if (!Finite(velocity)) return;
    // Stored for static bodies too, although Box2D gives those no velocity.
    m_velocity = velocity;
    if (!m_state || m_type == RigidbodyType2D::Static) return;
    m_state->body->SetLinearVelocity(ToB2(velocity));
    m_state->body->SetAwake(true);
}

float Rigidbody2D::AngularVelocity() const {
    if (!m_state) return m_angularVelocity;
    return glm::degrees(m_state->body->GetAngularVelocity());
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    m_angularVelocity = degreesPerSecond;
    if (!m_state || m_type == RigidbodyType2D::Static) return;
    // The field above keeps degrees; Box2D takes radians.
    m_state->body->SetAngularVelocity(glm::radians(degreesPerSecond));
    m_state->body->SetAwake(true);
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (!m_state) return Position();
    const b2Vec2& c = m_state->body->GetWorldCenter();
    return {c.x, c.y};
}

// --- Forces and moves -----------------------------------------------------------------------------------

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    // Static and kinematic bodies do not respond to forces, so nothing is queued for them either.
    if (!Finite(force) || m_type != RigidbodyType2D::Dynamic) return;
    if (!m_state) {
        if (mode == ForceMode2D::Force) {
            m_pendingForce += force;
        } else {
            // An impulse can become velocity right away: 6 on mass 2 adds 3. A force needs the
            // length of a step, so it waits in m_pendingForce.
            m_velocity += force / m_mass;
        }
        return;
    }
    if (mode == ForceMode2D::Force) {
        // The last argument wakes the body; without it Box2D drops a force on a sleeping one.
        m_state->body->ApplyForceToCenter(ToB2(force), true);
    } else {
        m_state->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode) {
    if (!Finite(force) || !Finite(position) || m_type != RigidbodyType2D::Dynamic) return;
    if (!m_state) {
        // Without a body there is no mass centre to measure from, so the linear part alone is
        // kept.
        AddForce(force, mode);
        return;
    }
    if (mode == ForceMode2D::Force) {
        // Box2D derives the torque from the distance between the point and the mass centre.
        m_state->body->ApplyForce(ToB2(force), ToB2(position), true);
    } else {
        m_state->body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque) || m_type != RigidbodyType2D::Dynamic) return;
    if (!m_state) {
        if (mode == ForceMode2D::Force) m_pendingTorque += torque;
        return;
    }
    if (mode == ForceMode2D::Force) {
        m_state->body->ApplyTorque(torque, true);
    } else {
        m_state->body->ApplyAngularImpulse(torque, true);
    }
}

void Rigidbody2D::MovePosition(const Vector2& position) {
    if (!Finite(position)) return;
    // Nothing moves yet, and a later call before the step replaces the target.
    m_movePosition = position;
    m_hasMovePosition = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    m_moveRotation = degrees;
    m_hasMoveRotation = true;
}

// --- Sleep ----------------------------------------------------------------------------------------------

void Rigidbody2D::Sleep() {
    if (!m_state) {
        // Kept until there is a body; IsSleeping answers from it and WakeUp clears it.
        m_sleepRequested = true;
        return;
    }
    // Box2D also zeroes the velocities and forces when a body is put to sleep, so they need no
    // clearing here.
    m_state->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    m_sleepRequested = false;
    if (m_state) m_state->body->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    if (!m_state) return m_sleepRequested;
    return !m_state->body->IsAwake();
}

} // namespace Tallowmere::Engine
