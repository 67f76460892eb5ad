#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <type_traits>

namespace Tallowmere::Core {

// Orders components, transforms or vectors by one world coordinate (0 = x, 1 = y, 2 = z). Numbers follow
// the float total order with NaN first (two NaNs are equal). For components and transforms the same
// object compares equal, an absent left operand sorts first and an absent right operand last.
// Compare returns -1, 0 or 1; the call operator is the "less" that std::sort takes.
template <class T, int Axis>
class AxisComparer {
public:
    static_assert(Axis >= 0 && Axis <= 2, "Axis is 0 (x), 1 (y) or 2 (z)");

    static int CompareFloats(float a, float b) {
        if (a < b) return -1;
        if (a > b) return 1;
        if (a == b) return 0;
        bool aNaN = std::isnan(a);
        bool bNaN = std::isnan(b);
        if (aNaN && bNaN) return 0;
        return aNaN ? -1 : 1;
    }

    int Compare(const T* a, const T* b) const {
        if (a == b) return 0;
        if (!a) return -1;
        if (!b) return 1;
        return CompareFloats(Coordinate(*a), Coordinate(*b));
    }
    bool operator()(const T* a, const T* b) const { return Compare(a, b) < 0; }

private:
    static float Coordinate(const T& value) {
        if constexpr (std::is_same_v<T, Engine::Transform>) {
            return value.Position()[Axis];
        } else {
            return value.transform()->Position()[Axis];
        }
    }
};

// Vectors are values: no absent operand.
template <int Axis>
class AxisComparer<Engine::Vector3, Axis> {
public:
    static_assert(Axis >= 0 && Axis <= 2, "Axis is 0 (x), 1 (y) or 2 (z)");

    int Compare(const Engine::Vector3& a, const Engine::Vector3& b) const {
        return AxisComparer<Engine::Transform, Axis>::CompareFloats(a[Axis], b[Axis]);
    }
    bool operator()(const Engine::Vector3& a, const Engine::Vector3& b) const { return Compare(a, b) < 0; }
};

using ComponentXComparer = AxisComparer<Engine::Component, 0>;
using ComponentYComparer = AxisComparer<Engine::Component, 1>;
using ComponentZComparer = AxisComparer<Engine::Component, 2>;
using TransformXComparer = AxisComparer<Engine::Transform, 0>;
using TransformYComparer = AxisComparer<Engine::Transform, 1>;
using TransformZComparer = AxisComparer<Engine::Transform, 2>;
using Vector3XComparer = AxisComparer<Engine::Vector3, 0>;
using Vector3YComparer = AxisComparer<Engine::Vector3, 1>;
using Vector3ZComparer = AxisComparer<Engine::Vector3, 2>;

} // namespace Tallowmere::Core
