#include "framework/Core/CurrencyResource/ResourceFloat.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

#include <cmath>

namespace Tallowmere::Core {

void ResourceFloat::Reflect(Engine::TypeBuilder<ResourceFloat>& t) {
    t.Field("Range", &ResourceFloat::Range);
    t.Field("OnAmountChanged", &ResourceFloat::OnAmountChanged);
    t.Property("_amount", &ResourceFloat::Amount, &ResourceFloat::SetAmount);
}

void ResourceFloat::SetAmount(float value) {
    if (!std::isfinite(value)) {
        Engine::Log::Warning(Engine::Text::Format(
            "The resource \"{0}\" refuses the amount {1}; it stays {2}.", type.Name, value, _amount));
        return;
    }
    const float clamped = Range.Clamp(value);
    if (clamped == _amount) return;
    _amount = clamped;
    OnAmountChanged.Invoke(clamped);
}

void ResourceFloat::Earn(float earning) {
    SetAmount(_amount + earning);
}

void ResourceFloat::Spend(float spending) {
    SetAmount(_amount - spending);
}

bool ResourceFloat::TryEarn(float earning) {
    return TrySet(_amount + earning);
}

bool ResourceFloat::TrySpend(float spending) {
    return TrySet(_amount - spending);
}

bool ResourceFloat::TrySet(float target) {
    // A refused target leaves the amount as it was; a target equal to the present amount still
    // counts as success.
    if (!std::isfinite(target) || !Range.IsValueInRange(target)) return false;
    SetAmount(target);
    return true;
}

void ResourceFloat::FireChangeEvent() {
    OnAmountChanged.Invoke(_amount);
}

} // namespace Tallowmere::Core
