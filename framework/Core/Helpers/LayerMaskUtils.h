#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Core {

// Layer mask tests.
class LayerMaskUtils {
public:
    // Whether bit (layer mod 32) of the mask is set.
    static bool Contains(Engine::LayerMask layerMask, int layer) { return layerMask.Contains(layer); }
};

} // namespace Tallowmere::Core
