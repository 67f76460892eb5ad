#pragma once
// A parry for gameplay code to implement: a window (OnParryStart to OnParryEnd) in which an incoming hit
// from a given angle is parried (OnParried) instead of taken.

#include "engine/core/Event.h"

namespace Tallowmere::EntityNamespace {

class IParry {
public:
    virtual ~IParry() = default;

    Engine::Event<> OnParryStart;
    Engine::Event<> OnParryEnd;
    Engine::Event<> OnParried;

    virtual bool IsParry() const = 0;
    virtual void ApplyParry() = 0;
    // An incoming hit from `damageAngle` degrees on the gameplay plane.
    virtual void TakeDamage(float damageAngle) = 0;
};

} // namespace Tallowmere::EntityNamespace
