#include "framework/Core/CurrencyResource/ResourceInt.h"

#include "framework/Core/CurrencyResource/SaturatingMath.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void ResourceInt::Reflect(Engine::TypeBuilder<ResourceInt>& t) {
    t.Field("Range", &ResourceInt::Range);
    t.Field("OnAmountChanged", &ResourceInt::OnAmountChanged);
    t.Property("_amount", &ResourceInt::Amount, &ResourceInt::SetAmount);
}

void ResourceInt::SetAmount(int32_t value) {
    const int32_t clamped = Range.Clamp(value);
    if (clamped == _amount) return;
    _amount = clamped;
    OnAmountChanged.Invoke(clamped);
}

void ResourceInt::Earn(int32_t earning) {
    SetAmount(SaturatingAdd(_amount, earning));
}

void ResourceInt::Spend(int32_t spending) {
    SetAmount(SaturatingSubtract(_amount, spending));
}

bool ResourceInt::TryEarn(int32_t earning) {
    return TrySet(SaturatingAdd(_amount, earning));
}

bool ResourceInt::TrySpend(int32_t spending) {
    return TrySet(SaturatingSubtract(_amount, spending));
}

bool ResourceInt::TrySet(int32_t target) {
    // With amount 5 and a minimum of 0, TrySpend(8) targets -3 and returns false, where Spend(8)
    // would store 0.
    if (!Range.IsValueInRange(target)) return false;
    SetAmount(target);
    return true;
}

void ResourceInt::FireChangeEvent() {
    OnAmountChanged.Invoke(_amount);
}

} // namespace Tallowmere::Core
