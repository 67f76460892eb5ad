#pragma once
// A colour that changes over a parameter from 0 to 1 (a particle's life, a trail's length): keys of
// time and colour, interpolated linearly, held constant before the first and after the last key.

#include "engine/core/MathTypes.h"

#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

struct GradientKey {
    float time = 0.0f;
    Color color = Color::White();

    static void Reflect(TypeBuilder<GradientKey>& t);
};

class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);
    static Gradient TwoColor(const Color& from, const Color& to);

    // White for an empty gradient.
    Color Evaluate(float t) const;
    // Keeps keys sorted by time.
    void AddKey(float time, const Color& color);
    const std::vector<GradientKey>& Keys() const { return m_keys; }
    // Replaces the keys (sorted by time, equal times keep their order).
    void SetKeys(std::vector<GradientKey> keys);

    static void Reflect(TypeBuilder<Gradient>& t);

private:
    std::vector<GradientKey> m_keys;
};

} // namespace Tallowmere::Engine
