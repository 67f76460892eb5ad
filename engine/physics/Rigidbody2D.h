#pragma once
// A 2D rigid body on the x-y plane: puts its object under 2D physics. It owns the 2D colliders on its
// object and on the children that have no body of their own. A dynamic or kinematic body writes its
// position (x, y; z is kept) and its angle about z to the transform after every step; kinematic and
// static bodies follow their transforms when those move.
//
//   auto* rb = projectile->AddComponent<Rigidbody2D>();
//   rb->SetGravityScale(0.0f);
//   rb->SetVelocity(direction * speed);

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/Physics2DEnums.h"

namespace Tallowmere::Engine {

class PhysicsWorld2D;
namespace PhysicsDetail {
struct Body2DState;
}
template <class T>
class TypeBuilder;

class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    // --- Settings ---
    RigidbodyType2D BodyType() const { return m_type; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return m_type == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);
    // Greater than 0; other values are refused with a warning.
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    // Each step the velocity is divided by (1 + drag x step).
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    // Multiplies Physics2D::gravity for this body; setting it wakes the body.
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);
    CollisionDetection2D CollisionDetectionMode() const { return m_detection; }
    void SetCollisionDetectionMode(CollisionDetection2D mode);

    // --- State ---
    Vector2 Position() const;
    // Degrees about z.
    float Rotation() const;
    // Teleports at once (body and transform).
    void SetPosition(const Vector2& position);
    void SetRotation(float degrees);
    Vector2 Velocity() const;
    void SetVelocity(const Vector2& velocity);
    // Degrees per second about z.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 WorldCenterOfMass() const;

    // --- Forces and moves ---
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const Vector2& force, const Vector2& position,
                            ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // The body travels there during the next step (it collides on the way).
    void MovePosition(const Vector2& position);
    void MoveRotation(float degrees);

    // --- Sleep ---
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    // --- Handlers ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    PhysicsDetail::Body2DState* State() const { return m_state; }

    static void Reflect(TypeBuilder<Rigidbody2D>& t);

private:
    friend class PhysicsWorld2D;

    PhysicsWorld2D* m_world = nullptr;
    PhysicsDetail::Body2DState* m_state = nullptr;

    RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    float m_gravityScale = 1.0f;
    bool m_freezeRotation = false;
    CollisionDetection2D m_detection = CollisionDetection2D::Discrete;

    // While there is no simulated body.
    Vector2 m_velocity{0.0f};
    float m_angularVelocity = 0.0f;
    Vector2 m_pendingForce{0.0f};
    float m_pendingTorque = 0.0f;
    bool m_sleepRequested = false;

    Vector2 m_movePosition{0.0f};
    float m_moveRotation = 0.0f;
    bool m_hasMovePosition = false;
    bool m_hasMoveRotation = false;
};

} // namespace Tallowmere::Engine
