#pragma once
// A cone-twist joint for ragdoll limbs: the body twists about `Axis` within +-TwistLimit and swings
// away from it within a cone of Swing1Limit (about `SwingAxis`) by Swing2Limit (about the third axis),
// all in degrees relative to the pose at which the joint started. A shoulder, a hip or the spine.

#include "engine/physics/Joint.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class CharacterJoint final : public Joint {
public:
    const Vector3& SwingAxis() const { return m_swingAxis; }
    void SetSwingAxis(const Vector3& axis);
    float TwistLimit() const { return m_twistLimit; }
    void SetTwistLimit(float degrees);
    float Swing1Limit() const { return m_swing1Limit; }
    void SetSwing1Limit(float degrees);
    float Swing2Limit() const { return m_swing2Limit; }
    void SetSwing2Limit(float degrees);

    static void Reflect(TypeBuilder<CharacterJoint>& t);

private:
    Vector3 m_swingAxis{0.0f, 1.0f, 0.0f};
    float m_twistLimit = 20.0f;
    float m_swing1Limit = 40.0f;
    float m_swing2Limit = 40.0f;
};

} // namespace Tallowmere::Engine
