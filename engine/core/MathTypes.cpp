/*
 * Blends two colours; the clamped form limits the weight, then hands over to the unclamped one.
 */
#include "engine/core/MathTypes.h"

#include "engine/core/Mathf.h"

namespace Tallowmere::Engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    // With t = 2 a channel going from 0.25 to 0.75 extrapolates to 1.25, past the usual range.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace Tallowmere::Engine
