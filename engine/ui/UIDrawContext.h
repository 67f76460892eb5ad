#pragma once
// What a graphic needs to draw itself into the overlay draw list: the list, its object's local-to-screen
// matrix, the alpha of the canvas groups above it and the canvas scale (pixels per reference unit).
// Built by the UISystem for each graphic; valid only during the Draw call.

#include "engine/core/MathTypes.h"
#include "engine/render/DrawList2D.h"

namespace Tallowmere::Engine {

struct UIDrawContext {
    DrawList2D* list = nullptr;
    Matrix4x4 localToScreen{1.0f};
    float groupAlpha = 1.0f;
    float canvasScale = 1.0f;

    Vector2 ToScreen(Vector2 local) const {
        Vector4 p = localToScreen * Vector4(local.x, local.y, 0.0f, 1.0f);
        return {p.x, p.y};
    }
    // A rectangle in local space; uvTopLeft belongs to the (min.x, max.y) corner.
    void AddRect(const Image* texture, Vector2 min, Vector2 max, Vector2 uvTopLeft, Vector2 uvBottomRight,
                 const Color& color) const {
        OverlayVertex v[4] = {
            {ToScreen(min), Vector2(uvTopLeft.x, uvBottomRight.y), color},
            {ToScreen(Vector2(max.x, min.y)), uvBottomRight, color},
            {ToScreen(max), Vector2(uvBottomRight.x, uvTopLeft.y), color},
            {ToScreen(Vector2(min.x, max.y)), uvTopLeft, color},
        };
        static constexpr uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
        list->AddTriangles(texture, v, 4, kIndices, 6);
    }
};

} // namespace Tallowmere::Engine
