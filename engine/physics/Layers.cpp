/*
 * Keeps one process-wide table of layer names and translates between names, layer numbers and
 * masks. An empty string marks an unnamed layer, and both lookup directions rely on that.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <stdexcept>

namespace Tallowmere::Engine {

namespace {

std::array<std::string, Layers::kCount>& Names() {
    // Built on first use, so callers don't depend on static initialization order. Layers 3 and 6
    // to 31 start unnamed.
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

} // namespace

const std::string& Layers::LayerToName(int layer) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return Names()[static_cast<size_t>(layer)];
}

int Layers::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed layer, 3 in the built-in
    // table.
    if (name.empty()) return -1;
    const auto& names = Names();
    // Names need not be unique; the lowest layer with the name wins.
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

void Layers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount)
        throw std::out_of_range("A layer must be between 0 and 31: " + std::to_string(layer));
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // "Water" and "UI" give 16 | 32 = 48. The test also keeps -1 out of the shift.
        if (layer >= 0) mask |= 1u << layer;
    }
    return LayerMask(mask);
}

void Layers::ResetNames() {
    auto& names = Names();
    for (auto& n : names)
        n.clear();
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

} // namespace Tallowmere::Engine
