#pragma once
// Names of the 32 object layers (0 to 31), process-wide like the other project settings. Layer 0 is
// "Default" and layer 2 "Ignore Raycast" (left out of the default ray-cast mask).

#include "engine/core/MathTypes.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;

    // The layer's name; empty for an unnamed layer or one outside 0..31.
    static const std::string& LayerToName(int layer);
    // The layer of the name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // Throws std::out_of_range for a layer outside 0..31.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; names no layer has are skipped.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Back to the built-in names.
    static void ResetNames();
};

} // namespace Tallowmere::Engine
