/*
 * Stores a joint's swing axis and its twist and swing limits in degrees; each setter calls
 * SettingsChanged after the new value is in place.
 */
#include "engine/physics/CharacterJoint.h"

#include <algorithm>

namespace Tallowmere::Engine {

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
