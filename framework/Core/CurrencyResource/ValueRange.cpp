#include "framework/Core/CurrencyResource/ValueRange.h"

#include "engine/content/TypeBuilder.h"

#include <cstdint>

namespace Tallowmere::Core {

template <class T>
void ValueRange<T>::Reflect(Engine::TypeBuilder<ValueRange>& t) {
    t.Field("HasMin", &ValueRange::HasMin);
    t.Field("Min", &ValueRange::Min);
    t.Field("HasMax", &ValueRange::HasMax);
    t.Field("Max", &ValueRange::Max);
}

template void ValueRange<int32_t>::Reflect(Engine::TypeBuilder<ValueRange<int32_t>>& t);
template void ValueRange<float>::Reflect(Engine::TypeBuilder<ValueRange<float>>& t);

} // namespace Tallowmere::Core
