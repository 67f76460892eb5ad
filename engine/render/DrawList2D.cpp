/*
 * Collects textured triangles into one vertex and one index array, plus commands that each cover a
 * consecutive run of indices. Both Add methods append their geometry first and then call Extend,
 * which grows the last command or starts another. Commands keep raw texture pointers, so the
 * images must outlive the list's use.
 */
#include "engine/render/DrawList2D.h"

namespace Tallowmere::Engine {

// Vector capacity survives, so refilling the list each frame rarely allocates.
void DrawList2D::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_commands.clear();
}

// Expects the indices to be appended already, as firstIndex counts back from the end.
void DrawList2D::Extend(const Image* texture, const ClipRect& clip, uint32_t indexCount) {
    bool sameClip = false;
    if (!m_commands.empty()) {
        const ClipRect& c = m_commands.back().clip;
        sameClip = c.x == clip.x && c.y == clip.y && c.width == clip.width && c.height == clip.height;
    }
    // Only the last command is compared, which preserves drawing order. Two quads with texture A
    // and one with B give runs 0 to 11 and 12 to 17.
    if (!m_commands.empty() && m_commands.back().texture == texture && sameClip) {
        m_commands.back().indexCount += indexCount;
        return;
    }
    OverlayCommand command;
    command.texture = texture;
    command.firstIndex = static_cast<uint32_t>(m_indices.size()) - indexCount;
    command.indexCount = indexCount;
    command.clip = clip;
    m_commands.push_back(command);
}

void DrawList2D::AddQuad(const Image* texture, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                         const Color& color, const ClipRect& clip) {
    uint32_t base = static_cast<uint32_t>(m_vertices.size());
    // Screen y grows upwards while image rows grow downwards: the top edge takes uvMin.y.
    m_vertices.push_back({Vector2(min.x, min.y), Vector2(uvMin.x, uvMax.y), color});
    m_vertices.push_back({Vector2(max.x, min.y), Vector2(uvMax.x, uvMax.y), color});
    m_vertices.push_back({Vector2(max.x, max.y), Vector2(uvMax.x, uvMin.y), color});
    m_vertices.push_back({Vector2(min.x, max.y), Vector2(uvMin.x, uvMin.y), color});
    const uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    m_indices.insert(m_indices.end(), quad, quad + 6);
    Extend(texture, clip, 6);
}

void DrawList2D::AddTriangles(const Image* texture, const OverlayVertex* vertices, uint32_t vertexCount,
                              const uint32_t* indices, uint32_t indexCount, const ClipRect& clip) {
    if (vertexCount == 0 || indexCount == 0) return;
    uint32_t base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    // Rebases the caller's indices: with 4 vertices already stored, 0, 1, 2 become 4, 5, 6. Each
    // must be below vertexCount.
    for (uint32_t i = 0; i < indexCount; ++i)
        m_indices.push_back(base + indices[i]);
    Extend(texture, clip, indexCount);
}

} // namespace Tallowmere::Engine
