#pragma once
// The base of the joints that tie the body on this object to another body: by default the nearest body
// above this object (its parent body in a ragdoll), or the world when there is none. The joint frame is
// taken from the poses at the moment the joint starts to act: `Anchor` and `Axis` are in this object's
// local space. Changing a setting rebuilds the joint from the current poses.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {

class PhysicsWorld;
class Rigidbody;
namespace PhysicsDetail {
struct JointState;
}
template <class T>
class TypeBuilder;

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    // The other body; null means the nearest body above this object (or the world).
    Rigidbody* ConnectedBody() const { return m_connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vector3& Anchor() const { return m_anchor; }
    void SetAnchor(const Vector3& anchor);
    const Vector3& Axis() const { return m_axis; }
    void SetAxis(const Vector3& axis);
    // Whether the two bodies still collide with each other (off by default).
    bool EnableCollision() const { return m_enableCollision; }
    void SetEnableCollision(bool enable);

    // Whether the joint acts now (both bodies simulated).
    bool IsActing() const;

    void OnEnable() override;
    void OnDisable() override;

    PhysicsDetail::JointState* State() const { return m_state; }

    static void Reflect(TypeBuilder<Joint>& t);

protected:
    void SettingsChanged();

private:
    friend class PhysicsWorld;

    // For content ("connectedBody": {"$ref": "upperArm"}).
    Ref<Rigidbody> ConnectedBodyRef() const { return m_connectedBody; }
    void SetConnectedBodyRef(Ref<Rigidbody> body) { SetConnectedBody(body.Get()); }

    PhysicsWorld* m_world = nullptr;
    PhysicsDetail::JointState* m_state = nullptr;
    Ref<Rigidbody> m_connectedBody;
    Vector3 m_anchor{0.0f};
    Vector3 m_axis{1.0f, 0.0f, 0.0f};
    bool m_enableCollision = false;
};

} // namespace Tallowmere::Engine
