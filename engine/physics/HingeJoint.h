#pragma once
// A hinge: the body turns about `Axis` through `Anchor` relative to the connected body, optionally
// within limits (degrees, measured from the pose at which the joint started). An elbow or a knee.

#include "engine/physics/Joint.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

struct JointLimits {
    float min = 0.0f; // degrees
    float max = 0.0f;

    static void Reflect(TypeBuilder<JointLimits>& t);
};

class HingeJoint final : public Joint {
public:
    bool UseLimits() const { return m_useLimits; }
    void SetUseLimits(bool use);
    const JointLimits& Limits() const { return m_limits; }
    // min is at most 0 and max at least 0 after clamping to -180..180.
    void SetLimits(const JointLimits& limits);
    // The current angle about the axis, degrees from the starting pose.
    float Angle() const;

    static void Reflect(TypeBuilder<HingeJoint>& t);

private:
    bool m_useLimits = false;
    JointLimits m_limits{};
};

} // namespace Tallowmere::Engine
