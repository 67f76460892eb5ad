/*
 * Draws white shapes into images by asking, for sample points across the image, whether each lies
 * inside. Each shape method clamps its sizes, describes itself as a small test function and passes
 * that to RenderShape, which turns the share of hits into alpha. Render picks the method for a
 * SpriteShape. RoundedRectangleBorder must stay in step with RoundedRectangle, since it relies on
 * the same clamped radius and spare middle.
 */
#include "engine/render/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Tallowmere::Engine {

namespace {

// Renders white with the coverage of `inside` (tested on a 4 x 4 grid per pixel) as alpha. Pixel
// coordinates have y up from the bottom-left corner, so shapes read like the screen.
ImagePtr RenderShape(int width, int height, const std::function<bool(float, float)>& inside) {
    auto image = std::make_shared<Image>(std::max(width, 1), std::max(height, 1));
    std::vector<uint8_t>& pixels = image->MutablePixels();
    constexpr int kSamples = 4;
    for (int row = 0; row < image->Height(); ++row) {
        // Image rows run top down while the shape's y runs up, so row 0 of a 128-pixel image
        // samples y from 127 to 128.
        float y0 = static_cast<float>(image->Height() - 1 - row);
        for (int col = 0; col < image->Width(); ++col) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (inside(static_cast<float>(col) + (static_cast<float>(sx) + 0.5f) / kSamples,
                               y0 + (static_cast<float>(sy) + 0.5f) / kSamples))
                        ++hits;
            size_t i =
                (static_cast<size_t>(row) * static_cast<size_t>(image->Width()) + static_cast<size_t>(col)) *
                4;
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
            // Adding 8 before dividing by 16 rounds to nearest: 8 hits give 128, 16 give 255 and
            // none gives 0.
            pixels[i + 3] =
                static_cast<uint8_t>((hits * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
    }
    return image;
}

// Whether p lies left of (or on) the directed edge a -> b.
bool LeftOf(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0.0f;
}

} // namespace

ImagePtr SpriteShapes::Circle(int diameter) {
    diameter = std::max(diameter, 2);
    float r = static_cast<float>(diameter) * 0.5f;
    return RenderShape(diameter, diameter, [r](float px, float py) {
        float dx = px - r, dy = py - r;
        return dx * dx + dy * dy <= r * r;
    });
}

ImagePtr SpriteShapes::RoundedRectangle(int radius) {
    radius = std::max(radius, 1);
    // Corners of the given radius around a small stretchable middle.
    int side = radius * 2 + 4;
    float r = static_cast<float>(radius);
    float s = static_cast<float>(side);
    return RenderShape(side, side, [r, s](float px, float py) {
        // This is the nearest point of the inner square. Both offsets differ from zero only in the
        // corners, so only there is the edge curved. With radius 32 the side is 68 and the clamp
        // range 32 to 36.
        float cx = std::clamp(px, r, s - r);
        float cy = std::clamp(py, r, s - r);
        float dx = px - cx, dy = py - cy;
        return dx * dx + dy * dy <= r * r;
    });
}

Vector4 SpriteShapes::RoundedRectangleBorder(int radius) {
    // The extra pixel moves the cut onto the straight edge: radius 32 gives 33, leaving 68 - 66 =
    // 2 pixels to stretch.
    return Vector4(static_cast<float>(std::max(radius, 1)) + 1.0f);
}

ImagePtr SpriteShapes::Ring(int diameter, int thickness) {
    diameter = std::max(diameter, 2);
    float outer = static_cast<float>(diameter) * 0.5f;
    // A thickness beyond the outer radius leaves no hole, as inner is then 0.
    float inner = std::max(0.0f, outer - static_cast<float>(std::max(thickness, 1)));
    return RenderShape(diameter, diameter, [outer, inner](float px, float py) {
        float dx = px - outer, dy = py - outer;
        float d2 = dx * dx + dy * dy;
        return d2 <= outer * outer && d2 >= inner * inner;
    });
}

ImagePtr SpriteShapes::Arrow(int width, int height) {
    width = std::max(width, 2);
    height = std::max(height, 2);
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    float headBase = h * 0.55f;
    float shaftHalf = w * 0.18f;
    Vector2 left(0.0f, headBase), right(w, headBase), tip(w * 0.5f, h);
    return RenderShape(width, height, [=](float px, float py) {
        Vector2 p(px, py);
        // The corners run counterclockwise, so inside means left of all three edges.
        bool head = py >= headBase && LeftOf(left, right, p) && LeftOf(right, tip, p) && LeftOf(tip, left, p);
        bool shaft = py < headBase + 0.5f && std::abs(px - w * 0.5f) <= shaftHalf;
        return head || shaft;
    });
}

ImagePtr SpriteShapes::Render(const SpriteShape& shape) {
    switch (shape.kind) {
    case SpriteShapeKind::None:
        return nullptr;
    case SpriteShapeKind::Circle:
        return Circle(shape.size);
    case SpriteShapeKind::RoundedRectangle:
        return RoundedRectangle(shape.radius);
    case SpriteShapeKind::Ring:
        return Ring(shape.size, shape.thickness);
    case SpriteShapeKind::Arrow:
        return Arrow(shape.size, shape.height);
    }
    return nullptr;
}

} // namespace Tallowmere::Engine
