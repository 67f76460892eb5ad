#pragma once
// A rigid body: puts its object under physics control. It owns the colliders on its object and on the
// children that have no body of their own (one compound body). A dynamic body is moved by the
// simulation, which writes its pose to the transform after every step; a kinematic body follows its
// transform (also when a parent moves or is animated) and pushes dynamic bodies.
//
//   auto* rb = hammer->AddComponent<Rigidbody>();
//   rb->SetIsKinematic(false);
//   rb->AddForce(direction * 20.0f, ForceMode::VelocityChange);
//
// Settings may be changed at any time, also before the body takes part (its object inactive).

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/PhysicsEnums.h"

namespace Tallowmere::Engine {

class PhysicsWorld;
namespace PhysicsDetail {
struct BodyState;
}
template <class T>
class TypeBuilder;

class Rigidbody final : public Component {
public:
    static constexpr float kDefaultMaxAngularVelocity = 7.0f;

    Rigidbody();
    ~Rigidbody() override;

    // --- Settings ---
    // Greater than 0; other values are refused with a warning.
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    // Linear drag: each step the velocity is divided by (1 + drag x step). 0 or more.
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return m_isKinematic; }
    // Switching resets the interpolation. A kinematic body keeps the velocity it is given and gets it
    // back when it becomes dynamic.
    void SetIsKinematic(bool kinematic);
    RigidbodyInterpolation Interpolation() const { return m_interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation);
    CollisionDetection CollisionDetectionMode() const { return m_detection; }
    void SetCollisionDetectionMode(CollisionDetection mode);
    RigidbodyConstraints Constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool FreezeRotation() const { return HasFlag(m_constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    // The angular speed is clamped to this many radians per second (default 7).
    float MaxAngularVelocity() const { return m_maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    // Mass-normalised kinetic energy below which the body may fall asleep.
    float SleepThreshold() const { return m_sleepThreshold; }
    void SetSleepThreshold(float threshold);

    // --- Mass properties (from the colliders, uniform density) ---
    // In the body's local space.
    Vector3 CenterOfMass() const;
    Vector3 WorldCenterOfMass() const;
    // Principal moments of inertia.
    Vector3 InertiaTensor() const;

    // --- State ---
    // Where the last physics step left the body (or where it was put since).
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Teleports at once: the body and its transform; the interpolation is reset.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    Vector3 Velocity() const;
    // Sets the velocity at once (pending forces are kept) and wakes the body.
    void SetVelocity(const Vector3& velocity);
    // Radians per second, world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    // The velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // --- Forces (they accumulate and act at the next step; adding one wakes the body) ---
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // World axes; radians.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force plus the torque it makes about the centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    // --- Moves (applied at the next step; they wake the body) ---
    // A kinematic body travels there during the step, pushing what it meets; a dynamic body is put
    // there at the start of the step (its interpolation continues from the old pose).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // --- Sleep ---
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // --- Handlers ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- Engine use ---
    PhysicsDetail::BodyState* State() const { return m_state; }

    static void Reflect(TypeBuilder<Rigidbody>& t);

private:
    friend class PhysicsWorld;

    void ApplyDamping();
    void ApplySleepThreshold();
    void ApplyFactors();
    void ApplyContinuous();

    PhysicsWorld* m_world = nullptr;
    PhysicsDetail::BodyState* m_state = nullptr;

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    RigidbodyInterpolation m_interpolation = RigidbodyInterpolation::None;
    CollisionDetection m_detection = CollisionDetection::Discrete;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    float m_maxAngularVelocity = kDefaultMaxAngularVelocity;
    float m_sleepThreshold = 0.005f;

    // The velocity while there is no simulated body or while kinematic.
    Vector3 m_velocity{0.0f};
    Vector3 m_angularVelocity{0.0f};
    bool m_sleepRequested = false;

    // Accumulated until the next step, where the mass and inertia of that moment apply:
    // dv = (pendingForce / m + pendingAcceleration) x step + pendingImpulse / m + pendingVelocityChange,
    // and for the rotation dw = I^-1 (pendingTorque x step + pendingAngularImpulse) +
    // pendingAngularAcceleration x step + pendingAngularVelocityChange.
    Vector3 m_pendingForce{0.0f};
    Vector3 m_pendingAcceleration{0.0f};
    Vector3 m_pendingImpulse{0.0f};
    Vector3 m_pendingVelocityChange{0.0f};
    Vector3 m_pendingTorque{0.0f};
    Vector3 m_pendingAngularImpulse{0.0f};
    Vector3 m_pendingAngularAcceleration{0.0f};
    Vector3 m_pendingAngularVelocityChange{0.0f};
    bool m_hasPendingForces = false;

    Vector3 m_movePosition{0.0f};
    Quaternion m_moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_hasMovePosition = false;
    bool m_hasMoveRotation = false;
};

} // namespace Tallowmere::Engine
