#include "engine/physics/Joint.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Backend/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Engine {

void Joint::Reflect(TypeBuilder<Joint>& t) {
    t.Property("connectedBody", &Joint::ConnectedBodyRef, &Joint::SetConnectedBodyRef);
    t.Property("anchor", &Joint::Anchor, &Joint::SetAnchor);
    t.Property("axis", &Joint::Axis, &Joint::SetAxis);
    t.Property("enableCollision", &Joint::EnableCollision, &Joint::SetEnableCollision);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
    // Looked up on the first enable that finds a world, then kept for later enables and for
    // OnDisable.
    if (!m_world)
        if (World* world = gameObject()->GetWorld()) m_world = PhysicsWorld::Of(*world);
    if (m_world) m_world->AddJoint(this);
}

void Joint::OnDisable() {
    if (m_world) m_world->RemoveJoint(this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    m_connectedBody = body;
    SettingsChanged();
}

void Joint::SetAnchor(const Vector3& anchor) {
    m_anchor = anchor;
    SettingsChanged();
}

void Joint::SetAxis(const Vector3& axis) {
    m_axis = axis;
    SettingsChanged();
}

void Joint::SetEnableCollision(bool enable) {
    m_enableCollision = enable;
    SettingsChanged();
}

bool Joint::IsActing() const {
    // Flushed first, since the physics world may change m_state or its constraint while doing so.
    if (m_world) m_world->Flush();
    return m_state && m_state->constraint;
}

void Joint::SettingsChanged() {
    if (m_state && m_world) m_world->JointChanged(this);
}

} // namespace Tallowmere::Engine
