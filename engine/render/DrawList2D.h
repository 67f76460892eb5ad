#pragma once
// Screen-space triangles for overlays (the UI canvas, debug text): vertices in screen pixels with the
// origin at the bottom left, texture coordinates with (0, 0) at the image's top left, and a colour
// multiplied with the texture. The renderer draws every overlay list after the 3D scene, in order.

#include "engine/core/MathTypes.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <vector>

namespace Tallowmere::Engine {

struct OverlayVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Color color = Color::White();
};

// A pixel rectangle (origin bottom left) that clips drawing; empty width means no clipping.
struct ClipRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct OverlayCommand {
    // Null draws with plain white (colour only).
    const Image* texture = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    ClipRect clip;
};

class DrawList2D {
public:
    void Clear();
    // A quad from (x0, y0) to (x1, y1) in pixels, uv from (u0, v0) to (u1, v1), one colour.
    void AddQuad(const Image* texture, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                 const Color& color, const ClipRect& clip = {});
    // Any triangles: indices refer to the vertices given here.
    void AddTriangles(const Image* texture, const OverlayVertex* vertices, uint32_t vertexCount,
                      const uint32_t* indices, uint32_t indexCount, const ClipRect& clip = {});

    const std::vector<OverlayVertex>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    const std::vector<OverlayCommand>& Commands() const { return m_commands; }

private:
    void Extend(const Image* texture, const ClipRect& clip, uint32_t indexCount);

    std::vector<OverlayVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<OverlayCommand> m_commands;
};

} // namespace Tallowmere::Engine
