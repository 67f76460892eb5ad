/*
 * Stores properties as two flat lists of id and value pairs, one for colours and one for floats,
 * searched from the front. Setting overwrites an id's entry or appends a new one, so an id occurs
 * at most once per list. Comparison follows list order, so equal values first set in a different
 * order make unequal blocks.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/core/NameHash.h"

namespace Tallowmere::Engine {

uint32_t MaterialPropertyBlock::PropertyToId(std::string_view name) {
    // Without this the two names would hash to different ids and hold separate values.
    if (name == "_Color") name = "_BaseColor";
    return NameHash(name);
}

uint32_t MaterialPropertyBlock::MainColorId() {
    static const uint32_t id = NameHash("_BaseColor");
    return id;
}

void MaterialPropertyBlock::SetColor(uint32_t id, const Color& value) {
    for (auto& entry : m_colors) {
        if (entry.first == id) {
            entry.second = value;
            return;
        }
    }
    m_colors.emplace_back(id, value);
}

// The pointer goes stale when a new colour is appended or the block is cleared.
const Color* MaterialPropertyBlock::FindColor(uint32_t id) const {
    for (const auto& entry : m_colors)
        if (entry.first == id) return &entry.second;
    return nullptr;
}

Color MaterialPropertyBlock::GetColor(uint32_t id, const Color& fallback) const {
    const Color* c = FindColor(id);
    return c ? *c : fallback;
}

void MaterialPropertyBlock::SetFloat(uint32_t id, float value) {
    for (auto& entry : m_floats) {
        if (entry.first == id) {
            entry.second = value;
            return;
        }
    }
    m_floats.emplace_back(id, value);
}

const float* MaterialPropertyBlock::FindFloat(uint32_t id) const {
    for (const auto& entry : m_floats)
        if (entry.first == id) return &entry.second;
    return nullptr;
}

float MaterialPropertyBlock::GetFloat(uint32_t id, float fallback) const {
    const float* f = FindFloat(id);
    return f ? *f : fallback;
}

void MaterialPropertyBlock::Clear() {
    m_colors.clear();
    m_floats.clear();
}

} // namespace Tallowmere::Engine
