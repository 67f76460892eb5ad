#pragma once

#include "framework/UpgradeSystem/UpgradeRequirement.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {
class ResourceInt;
}

namespace Tallowmere::UpgradeSystem {

// A price in coins, paid from the "coin" resource of GameResourceHolder::I. Met (1) exactly when the
// balance covers the cost, otherwise 0; never a fraction. Needs the game's resource holder: reading it
// without one throws Engine::MissingReferenceError.
class CoinRequirement : public UpgradeRequirement {
public:
    int _cost = 0;

    // 0 for a cost of 0 or less: never met.
    float EvaluateRequirement() const override;
    // Consuming spends the cost, giving back earns it; false when the coin range refuses it.
    bool Process(bool bringResourcesBack) override;
    // The cost followed by "$" ("150$").
    std::string GetRequirementDisplay(bool bringResourcesBack) const override;
    ResourceSpending Spending() const override;

    static void Reflect(Engine::TypeBuilder<CoinRequirement>& t);

private:
    static Core::ResourceInt& Coins();
};

} // namespace Tallowmere::UpgradeSystem
