#pragma once

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// The valid range of a resource's amount: inclusive bounds that each apply only when switched on. The
// default range forbids negative values and has no upper bound.
template <class T>
class ValueRange {
public:
    bool HasMin = true;
    T Min = T(0);
    bool HasMax = false;
    T Max = T(0);

    ValueRange() = default;
    ValueRange(bool hasMin, T min, bool hasMax, T max) : HasMin(hasMin), Min(min), HasMax(hasMax), Max(max) {}

    // The lower bound wins when both apply and they cross.
    T Clamp(T value) const {
        if (HasMin && value < Min) return Min;
        if (HasMax && value > Max) return Max;
        return value;
    }

    bool IsValueInRange(T value) const {
        if (HasMin && value < Min) return false;
        if (HasMax && value > Max) return false;
        return true;
    }

    // Defined for int32_t and float, described for content as ValueRangeInt and ValueRangeFloat.
    static void Reflect(Engine::TypeBuilder<ValueRange>& t);
};

} // namespace Tallowmere::Core
