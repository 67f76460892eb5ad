#pragma once

#include "framework/UpgradeSystem/UpgradeRequirement.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UpgradeSystem {

// Seconds of scaled game time since the current scene was loaded: the fraction passed, 1 once reached.
class TimePastRequired : public UpgradeRequirement {
public:
    float _requiredTimeSignature = 0.0f;

    float EvaluateRequirement() const override;

    static void Reflect(Engine::TypeBuilder<TimePastRequired>& t);
};

} // namespace Tallowmere::UpgradeSystem
