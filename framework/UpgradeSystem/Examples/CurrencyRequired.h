#pragma once

#include "framework/UpgradeSystem/UpgradeRequirement.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::UpgradeSystem {

// The sample requirement of UpgradeExample: an amount of its plain currency counter. It has no logic of
// its own; the sample upgrade kind reads RequiredAmount in its hooks.
class CurrencyRequired : public UpgradeRequirement {
public:
    int RequiredAmount = 0;

    float EvaluateRequirement() const override { return 1.0f; }

    static void Reflect(Engine::TypeBuilder<CurrencyRequired>& t);
};

} // namespace Tallowmere::UpgradeSystem
