#include "framework/Core/Utilities/MinMaxRange.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Random.h"

namespace Tallowmere::Core {

void MinMaxRange::Reflect(Engine::TypeBuilder<MinMaxRange>& t) {
    t.Field("Min", &MinMaxRange::Min);
    t.Field("Max", &MinMaxRange::Max);
    t.Field("Current", &MinMaxRange::Current);
}

float MinMaxRange::ClampedCurrent() const {
    // Written out rather than std::clamp, which is undefined for a Max below Min.
    return Current < Min ? Min : (Current > Max ? Max : Current);
}

float MinMaxRange::RandomInBetween() const {
    return Engine::Random::Range(Min, Max);
}

} // namespace Tallowmere::Core
