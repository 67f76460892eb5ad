#pragma once

#include "framework/Core/CurrencyResource/Resource.h"
#include "framework/Core/CurrencyResource/ValueRange.h"

#include "engine/content/EventList.h"

#include <cstdint>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// A whole-number resource (the coin balance). Its amount stays inside Range and every change is
// announced through OnAmountChanged with the new amount. Sums that would leave the 32-bit range are
// pinned to its ends before the range is applied.
class ResourceInt final : public Resource {
public:
    // A whole-number resource of an unnamed kind (content fills the kind in).
    ResourceInt() : Resource(ResourceType{}) {}
    explicit ResourceInt(ResourceType resourceType) : Resource(std::move(resourceType)) {}

    // A new resource forbids negative amounts and has no maximum.
    ValueRange<int32_t> Range;
    // Raised with the new amount after every change: the calls bound in the scene, then the listeners
    // code adds; all see the new Amount().
    Engine::EventList<int32_t> OnAmountChanged;

    int32_t Amount() const { return _amount; }
    // Stores the value clamped to Range and raises OnAmountChanged, unless that equals the amount.
    void SetAmount(int32_t value);

    // Never fail: the target is clamped.
    void Earn(int32_t earning);
    void Spend(int32_t spending);
    // False, changing nothing, when the target lies outside Range.
    bool TryEarn(int32_t earning);
    bool TrySpend(int32_t spending);

    void FireChangeEvent() override;

    static void Reflect(Engine::TypeBuilder<ResourceInt>& t);

private:
    bool TrySet(int32_t target);

    int32_t _amount = 0;
};

} // namespace Tallowmere::Core
