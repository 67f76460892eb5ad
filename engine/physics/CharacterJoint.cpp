#include "engine/physics/CharacterJoint.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace Tallowmere::Engine {

void CharacterJoint::Reflect(TypeBuilder<CharacterJoint>& t) {
    t.Property("swingAxis", &CharacterJoint::SwingAxis, &CharacterJoint::SetSwingAxis);
    t.Property("twistLimit", &CharacterJoint::TwistLimit, &CharacterJoint::SetTwistLimit);
    t.Property("swing1Limit", &CharacterJoint::Swing1Limit, &CharacterJoint::SetSwing1Limit);
    t.Property("swing2Limit", &CharacterJoint::Swing2Limit, &CharacterJoint::SetSwing2Limit);
}

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    m_swingAxis = axis;
    SettingsChanged();
}

void CharacterJoint::SetTwistLimit(float degrees) {
    // -30 becomes 0 and 270 becomes 180.
    m_twistLimit = std::clamp(degrees, 0.0f, 180.0f);
    SettingsChanged();
}

void CharacterJoint::SetSwing1Limit(float degrees) {
    m_swing1Limit = std::clamp(degrees, 0.0f, 180.0f);
    SettingsChanged();
}

void CharacterJoint::SetSwing2Limit(float degrees) {
    m_swing2Limit = std::clamp(degrees, 0.0f, 180.0f);
    SettingsChanged();
}

} // namespace Tallowmere::Engine
