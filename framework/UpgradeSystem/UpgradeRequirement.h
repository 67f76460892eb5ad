#pragma once

#include "engine/content/DataAsset.h"

#include <cstdint>
#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {
class ResourceInt;
}

namespace Tallowmere::UpgradeSystem {

// A condition of an upgrade stage: how far it is fulfilled (1 or more is met, so views can show partial
// progress), what it consumes when the stage is bought and gives back when the stage is reverted with a
// refund, and how it reads on screen. A data asset shared by every stage that lists it.
class UpgradeRequirement : public Engine::DataAsset {
public:
    // What a requirement takes from a whole-number resource when its stage is bought. A stage is only
    // met when each resource can pay for all of the stage's requirements together.
    struct ResourceSpending {
        Core::ResourceInt* Resource = nullptr;
        int64_t Amount = 0;
    };

    // Degree of fulfilment; below 1 is not met.
    virtual float EvaluateRequirement() const = 0;
    // Consume: Process(false). True when it was consumed (or there is nothing to consume).
    virtual bool ProcessRequirementResources() { return Process(false); }
    // Give back: Process(true).
    virtual bool BringRequirementResourcesBack() { return Process(true); }
    // Consumes (false) or gives back (true); false when that was refused and nothing changed. The base
    // has nothing to consume.
    virtual bool Process(bool bringResourcesBack) {
        (void)bringResourcesBack;
        return true;
    }
    // The text a price panel shows; the base shows nothing.
    virtual std::string GetRequirementDisplay(bool bringResourcesBack) const {
        (void)bringResourcesBack;
        return {};
    }
    // What consuming takes from a resource; no resource by default.
    virtual ResourceSpending Spending() const { return {}; }

    static void Reflect(Engine::TypeBuilder<UpgradeRequirement>& t);
};

} // namespace Tallowmere::UpgradeSystem
