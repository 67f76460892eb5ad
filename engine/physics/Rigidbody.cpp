#include "engine/physics/Rigidbody.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Backend/PhysicsWorld.h"
#include "engine/physics/PhysicsCodecs.h"

#include <cmath>
#include <string>

namespace Tallowmere::Engine {

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
    t.Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag);
    t.Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag);
    t.Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity);
    t.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
    t.Property("interpolation", &Rigidbody::Interpolation, &Rigidbody::SetInterpolation);
    t.Property("collisionDetectionMode", &Rigidbody::CollisionDetectionMode,
               &Rigidbody::SetCollisionDetectionMode);
    t.Property("constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints);
    t.Property("maxAngularVelocity", &Rigidbody::MaxAngularVelocity, &Rigidbody::SetMaxAngularVelocity);
    t.Property("sleepThreshold", &Rigidbody::SleepThreshold, &Rigidbody::SetSleepThreshold);
    t.Method("WakeUp", &Rigidbody::WakeUp);
    t.Method("Sleep", &Rigidbody::Sleep);
    t.Method("SetIsKinematic", &Rigidbody::SetIsKinematic);
    t.Method("SetUseGravity", &Rigidbody::SetUseGravity);
}

using namespace PhysicsDetail;

namespace {

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// --- Life cycle -------------------------------------------------------------------------------------------

void Rigidbody::Awake() {
    // With no world m_world stays null, and OnEnable and OnDisable then do nothing.
    if (World* world = gameObject()->GetWorld()) m_world = PhysicsWorld::Of(*world);
}

void Rigidbody::OnEnable() {
    if (m_world) m_world->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (m_world) m_world->RemoveBody(this);
}

// --- Settings -------------------------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
    // The first test refuses 0, negatives and NaN, the second infinity; the old mass stays.
    // AddForce divides by m_mass and relies on it being positive.
    if (!(mass > 0.0f) || !Finite(mass)) {
        Log::Warning("A rigid body's mass must be greater than 0, not " + std::to_string(mass), this);
        return;
    }
    m_mass = mass;
    if (m_state) m_world->MassChanged(*m_state);
}

void Rigidbody::SetDrag(float drag) {
    // NaN and infinity become 0 here, as negatives do; the previous drag is not kept.
    m_drag = Finite(drag) ? std::max(0.0f, drag) : 0.0f;
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    m_angularDrag = Finite(drag) ? std::max(0.0f, drag) : 0.0f;
    ApplyDamping();
}

void Rigidbody::SetUseGravity(bool use) {
    m_useGravity = use;
    if (m_state) m_world->GravityChanged(*m_state);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must leave the simulated body alone, because a real switch
    // resets its interpolation.
    if (m_isKinematic == kinematic) return;
    m_isKinematic = kinematic;
    if (m_state) m_world->SetKinematic(*m_state, kinematic);
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
    if (m_interpolation == interpolation) return;
    m_interpolation = interpolation;
    if (m_state) m_world->InterpolationChanged(*m_state);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetection mode) {
    m_detection = mode;
    if (m_state) m_world->DetectionChanged(*m_state);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // The mask drops bits that are not part of FreezeAll.
    m_constraints = constraints & RigidbodyConstraints::FreezeAll;
    ApplyFactors();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Touches the rotation bits alone, so frozen position axes stay frozen.
    SetConstraints(freeze ? (m_constraints | RigidbodyConstraints::FreezeRotation)
                          : (m_constraints & ~RigidbodyConstraints::FreezeRotation));
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    // A value that is not finite keeps the old limit, unlike the drags, which fall back to 0.
    m_maxAngularVelocity = Finite(radiansPerSecond) ? std::max(0.0f, radiansPerSecond) : m_maxAngularVelocity;
    if (m_state && !m_state->kinematic) {
        btVector3 w = m_state->body->getAngularVelocity();
        // A body already spinning faster is slowed at once: with the limit lowered to 3 and a
        // speed of 6, SetAngularVelocity scales the spin by 0.5.
        if (w.length() > m_maxAngularVelocity) SetAngularVelocity(FromBt(w));
    }
}

void Rigidbody::SetSleepThreshold(float threshold) {
    m_sleepThreshold = Finite(threshold) ? std::max(0.0f, threshold) : m_sleepThreshold;
    ApplySleepThreshold();
}

void Rigidbody::ApplyDamping() {
    if (!m_state) return;
    // Bullet scales the velocity by (1 - d)^step; choose d so that the factor is 1 / (1 + drag x step).
    float step = Time::FixedDeltaTime() > 0.0f ? Time::FixedDeltaTime() : 0.02f;
    // With drag 1 and a step of 0.02 the factor is 1 / 1.02 = 0.9804; raised to the power 50 it is
    // about 0.372, so d is about 0.628, and Bullet's (1 - 0.628)^0.02 gives 0.9804 again. The
    // result fits the step length read at this call.
    auto convert = [step](float drag) {
        if (drag <= 0.0f) return 0.0f;
        float factor = 1.0f / (1.0f + drag * step);
        return std::clamp(1.0f - std::pow(factor, 1.0f / step), 0.0f, 1.0f);
    };
    m_state->body->setDamping(convert(m_drag), convert(m_angularDrag));
}

void Rigidbody::ApplySleepThreshold() {
    if (!m_state) return;
    // The energy per unit of mass, 0.5 v^2, as a speed.
    float speed = std::sqrt(2.0f * m_sleepThreshold);
    // Bullet wants a linear and an angular threshold, and one number serves as both. The default
    // 0.005 gives sqrt(0.01) = 0.1, so 0.1 units and 0.1 radians per second.
    m_state->body->setSleepingThresholds(speed, speed);
}

void Rigidbody::ApplyFactors() {
    if (!m_state) return;
    // A frozen axis gets factor 0 and a free one 1; Bullet multiplies the effect of forces and
    // impulses by it.
    auto axis = [this](RigidbodyConstraints flag) { return HasFlag(m_constraints, flag) ? 0.0f : 1.0f; };
    btVector3 linear(axis(RigidbodyConstraints::FreezePositionX), axis(RigidbodyConstraints::FreezePositionY),
                     axis(RigidbodyConstraints::FreezePositionZ));
    btVector3 angular(axis(RigidbodyConstraints::FreezeRotationX),
                      axis(RigidbodyConstraints::FreezeRotationY),
                      axis(RigidbodyConstraints::FreezeRotationZ));
    btRigidBody& body = *m_state->body;
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    if (!m_state->kinematic) {
        // The factors act on later changes of velocity, so motion the body already has along a
        // frozen axis must be removed here or it would go on drifting.
        body.setLinearVelocity(body.getLinearVelocity() * linear);
        body.setAngularVelocity(body.getAngularVelocity() * angular);
    }
}

void Rigidbody::ApplyContinuous() {
    if (!m_state) return;
    btRigidBody& body = *m_state->body;
    // A motion threshold of 0 turns Bullet's swept test off. A body without solid shapes has
    // nothing to sweep.
    if (m_detection != CollisionDetection::Continuous || m_state->solidCount == 0) {
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
        return;
    }
    // Sweep a sphere that fits inside the body whenever the body moves by more than that sphere in a step.
    btVector3 lo, hi;
    // The identity transform gives the box in the body's own axes, so its present rotation does
    // not change the result.
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    float smallest = std::min(half.x(), std::min(half.y(), half.z()));
    // Half extents of 0.5, 0.2 and 1 give a sphere of radius 0.18, swept once the body moves more
    // than 0.1 in a step. The lower bound keeps a flat or tiny shape from getting a threshold of
    // 0, which would switch the sweep off.
    body.setCcdSweptSphereRadius(std::max(0.9f * smallest, 1e-3f));
    body.setCcdMotionThreshold(std::max(0.5f * smallest, 1e-3f));
}

// --- Mass properties ------------------------------------------------------------------------------------

Vector3 Rigidbody::CenterOfMass() const {
    // Without a simulated body the centre is taken to be the object's origin, in line with
    // WorldCenterOfMass.
    if (!m_state) return Vector3(0.0f);
    return FromBt(m_state->com.getOrigin());
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (!m_state) return transform()->Position();
    return FromBt(m_state->body->getCenterOfMassPosition());
}

Vector3 Rigidbody::InertiaTensor() const {
    // Stands in until the colliders give a real value: a solid cube of side 1 has m (1 + 1) / 12 =
    // m / 6 about each axis.
    if (!m_state) return Vector3(m_mass / 6.0f);
    return FromBt(m_state->localInertia);
}

// --- State ----------------------------------------------------------------------------------------------

Vector3 Rigidbody::Position() const {
    // A state can exist before its body is built; until then the transform holds the pose.
    // Rotation, the setters and Sleep make the same test.
    if (!m_state || !m_state->built) return transform()->Position();
    Vector3 p;
    Quaternion q;
    m_world->FramePose(*m_state, p, q);
    return p;
}

Quaternion Rigidbody::Rotation() const {
    if (!m_state || !m_state->built) return transform()->Rotation();
    Vector3 p;
    Quaternion q;
    m_world->FramePose(*m_state, p, q);
    return q;
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (!Finite(position)) return;
    if (!m_state || !m_state->built) {
        transform()->SetPosition(position);
        return;
    }
    // Teleport takes a whole pose, so the present rotation is passed along to keep it.
    m_world->Teleport(*m_state, position, Rotation());
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (!m_state || !m_state->built) {
        transform()->SetRotation(rotation);
        return;
    }
    // The position is kept, and the quaternion is scaled to unit length, which a rotation needs.
    m_world->Teleport(*m_state, Position(), glm::normalize(rotation));
}

Vector3 Rigidbody::Velocity() const {
    // A kinematic body reports the velocity it was given, not Bullet's, so the value is still
    // there when it becomes dynamic.
    if (!m_state || m_state->kinematic) return m_velocity;
    return FromBt(m_state->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!Finite(velocity)) return;
    if (!m_state || m_state->kinematic) {
        m_velocity = velocity;
        return;
    }
    // Bullet's setLinearVelocity does not apply the linear factor itself; without this product a
    // frozen axis would start to move.
    m_state->body->setLinearVelocity(ToBt(velocity) * m_state->body->getLinearFactor());
    // Bullet does not wake a body when its velocity is set, and a sleeping body is not moved.
    m_state->body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    if (!m_state || m_state->kinematic) return m_angularVelocity;
    return FromBt(m_state->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!Finite(angularVelocity)) return;
    Vector3 w = angularVelocity;
    float length = glm::length(w);
    // Shortens the vector but keeps the axis: with a limit of 7, (0, 14, 0) becomes (0, 7, 0). It
    // comes before the branch so that the stored value obeys the limit too.
    if (length > m_maxAngularVelocity && length > 0.0f) w *= m_maxAngularVelocity / length;
    if (!m_state || m_state->kinematic) {
        m_angularVelocity = w;
        return;
    }
    m_state->body->setAngularVelocity(ToBt(w) * m_state->body->getAngularFactor());
    m_state->body->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!m_state || m_state->kinematic) {
        Vector3 center = WorldCenterOfMass();
        // The turning part is w x r: a spin of (0, 0, 2) at a point 3 along x from the centre adds
        // (0, 6, 0).
        return m_velocity + glm::cross(m_angularVelocity, worldPoint - center);
    }
    btRigidBody& body = *m_state->body;
    // Despite its name the Bullet call takes an offset from the centre of mass in world axes, so
    // the point is not rotated into the body's space.
    return FromBt(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

// --- Forces ---------------------------------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_isKinematic || !Finite(force)) return;
    switch (mode) {
    // Force and impulse are divided by the mass at the step: the mass may change before it.
    case ForceMode::Force:
        m_pendingForce += force;
        break;
    case ForceMode::Acceleration:
        m_pendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        m_pendingImpulse += force;
        break;
    case ForceMode::VelocityChange:
        m_pendingVelocityChange += force;
        break;
    }
    m_hasPendingForces = true;
    if (m_state) m_state->body->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turned into world axes with the rotation at the time of the call; turning the body later
    // does not turn the queued force.
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (m_isKinematic || !Finite(torque)) return;
    switch (mode) {
    case ForceMode::Force:
        // Torques and angular impulses stay undivided, since the inertia depends on the colliders
        // and the orientation. That is why rotation needs four sums where AddForce manages with
        // two.
        m_pendingTorque += torque;
        break;
    case ForceMode::Acceleration:
        m_pendingAngularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        m_pendingAngularImpulse += torque;
        break;
    case ForceMode::VelocityChange:
        m_pendingAngularVelocityChange += torque;
        break;
    }
    m_hasPendingForces = true;
    if (m_state) m_state->body->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    // The torque is r x F: a force of (0, 10, 0) applied 2 along x from the centre gives (0, 0,
    // 20). A point at the centre gives none.
    AddTorque(glm::cross(position - WorldCenterOfMass(), force), mode);
}

// --- Moves ----------------------------------------------------------------------------------------------

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Finite(position)) return;
    // A second call before the step replaces the target, whereas forces add up.
    m_movePosition = position;
    m_hasMovePosition = true;
    if (m_state && !m_state->kinematic) m_state->body->activate(true);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    m_moveRotation = glm::normalize(rotation);
    // Has its own flag, so a body can be turned without being given a target position.
    m_hasMoveRotation = true;
    if (m_state && !m_state->kinematic) m_state->body->activate(true);
}

// --- Sleep ----------------------------------------------------------------------------------------------

void Rigidbody::Sleep() {
    if (!m_state || !m_state->built) {
        // Remembered while there is no built body; IsSleeping reports it meanwhile and WakeUp
        // cancels it.
        m_sleepRequested = true;
        return;
    }
    if (m_state->kinematic) return;
    btRigidBody& body = *m_state->body;
    // Cleared so that the body does not take up its old motion when something wakes it.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // The forced call sets the state even where Bullet's setActivationState would ignore it, as on
    // a body with deactivation disabled.
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    m_sleepRequested = false;
    if (m_state && !m_state->kinematic) m_state->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    if (!m_state || !m_state->built) return m_sleepRequested;
    // Agrees with Sleep, which leaves a kinematic body as it is.
    if (m_state->kinematic) return false;
    return m_state->body->getActivationState() == ISLAND_SLEEPING;
}

} // namespace Tallowmere::Engine
