#pragma once
// Colour and float values that override a material's for one renderer only, leaving the shared
// material untouched. Renderers copy the block they are given (SetPropertyBlock), so one block can be
// filled and applied to many renderers. The names "_BaseColor" and "_Color" both name the main
// colour: setting either sets it, reading either reads it.

#include "engine/core/MathTypes.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {

class MaterialPropertyBlock {
public:
    // A stable id for a property name ("_Color" and "_BaseColor" give the same id).
    static uint32_t PropertyToId(std::string_view name);
    static uint32_t MainColorId();

    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToId(name), value); }
    void SetColor(uint32_t id, const Color& value);
    // The value, or `fallback` when the block does not hold the property.
    Color GetColor(std::string_view name, const Color& fallback = Color::Clear()) const {
        return GetColor(PropertyToId(name), fallback);
    }
    Color GetColor(uint32_t id, const Color& fallback = Color::Clear()) const;
    bool HasColor(std::string_view name) const { return FindColor(PropertyToId(name)) != nullptr; }
    const Color* FindColor(uint32_t id) const;

    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    void SetFloat(uint32_t id, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        return GetFloat(PropertyToId(name), fallback);
    }
    float GetFloat(uint32_t id, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const { return FindFloat(PropertyToId(name)) != nullptr; }
    const float* FindFloat(uint32_t id) const;

    void Clear();
    // Every value by id, in the order first set.
    const std::vector<std::pair<uint32_t, Color>>& Colors() const { return m_colors; }
    const std::vector<std::pair<uint32_t, float>>& Floats() const { return m_floats; }
    bool IsEmpty() const { return m_colors.empty() && m_floats.empty(); }

    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    std::vector<std::pair<uint32_t, Color>> m_colors;
    std::vector<std::pair<uint32_t, float>> m_floats;
};

// Content reads a block as {"colors": {"_Color": "#FF0000"}, "floats": {"_Angle": 90}}
// (engine/render/RenderCodecs.h).
template <class T, class Enable>
struct Codec;
template <>
struct Codec<MaterialPropertyBlock, void>;

} // namespace Tallowmere::Engine
