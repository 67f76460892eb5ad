#pragma once
// Compares a rendered picture with a reference picture of the same size.

#include "engine/render/Image.h"

#include <algorithm>
#include <cstdlib>

namespace Tallowmere::Testing {

// Pixels whose channels differ by more than `tolerance`, as a fraction of all pixels (1 when the sizes
// differ).
inline double DifferingFraction(const Engine::Image& a, const Engine::Image& b, int tolerance) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 1.0;
    size_t differing = 0;
    const auto& pa = a.Pixels();
    const auto& pb = b.Pixels();
    for (size_t i = 0; i < pa.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(pa[i + c]) - int(pb[i + c])));
        if (worst > tolerance) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(pa.size() / 4);
}

} // namespace Tallowmere::Testing
