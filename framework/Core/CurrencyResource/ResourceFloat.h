#pragma once

#include "framework/Core/CurrencyResource/Resource.h"
#include "framework/Core/CurrencyResource/ValueRange.h"

#include "engine/content/EventList.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// A decimal resource. The same rules as ResourceInt with float amounts; a value that is not a finite
// number (NaN, an infinity, or a sum that overflows to one) is refused, so the amount is always finite.
class ResourceFloat final : public Resource {
public:
    // A decimal resource of an unnamed kind (content fills the kind in).
    ResourceFloat() : Resource(ResourceType{"", "", false}) {}
    explicit ResourceFloat(ResourceType resourceType) : Resource(std::move(resourceType)) {}

    ValueRange<float> Range;
    // As ResourceInt's, with the new decimal amount.
    Engine::EventList<float> OnAmountChanged;

    float Amount() const { return _amount; }
    // A value that is not finite is refused with a warning and changes nothing.
    void SetAmount(float value);

    void Earn(float earning);
    void Spend(float spending);
    // False, changing nothing, when the target lies outside Range or is not finite.
    bool TryEarn(float earning);
    bool TrySpend(float spending);

    void FireChangeEvent() override;

    static void Reflect(Engine::TypeBuilder<ResourceFloat>& t);

private:
    bool TrySet(float target);

    float _amount = 0.0f;
};

} // namespace Tallowmere::Core
