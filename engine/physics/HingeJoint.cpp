#include "engine/physics/HingeJoint.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Backend/PhysicsWorld.h"

#include <algorithm>

namespace Tallowmere::Engine {

void JointLimits::Reflect(TypeBuilder<JointLimits>& t) {
    t.Field("min", &JointLimits::min);
    t.Field("max", &JointLimits::max);
}

void HingeJoint::Reflect(TypeBuilder<HingeJoint>& t) {
    t.Property("useLimits", &HingeJoint::UseLimits, &HingeJoint::SetUseLimits);
    t.Property("limits", &HingeJoint::Limits, &HingeJoint::SetLimits);
}

void HingeJoint::SetUseLimits(bool use) {
    m_useLimits = use;
    SettingsChanged();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
    // The range always contains 0, the starting pose: limits of 10 to 200 become 0 to 180.
    m_limits.min = std::clamp(limits.min, -180.0f, 0.0f);
    m_limits.max = std::clamp(limits.max, 0.0f, 180.0f);
    SettingsChanged();
}

float HingeJoint::Angle() const {
    PhysicsDetail::JointState* state = State();
    if (!state || !state->constraint) return 0.0f;
    // The cast is unchecked: this joint's constraint must be a btHingeConstraint.
    auto* hinge = static_cast<btHingeConstraint*>(state->constraint.get());
    return glm::degrees(hinge->getHingeAngle());
}

} // namespace Tallowmere::Engine
