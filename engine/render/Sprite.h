#pragma once
// A rectangle of an image shown by sprite renderers (and UI images): the texture, the rectangle in
// pixels (origin at the image's top left), the pivot (0..1, origin bottom left), how many pixels make
// one world unit, and the nine-slice border that sliced UI images keep at its size. Sprites are shared
// assets; whoever makes one owns it.

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

#include <memory>

namespace Tallowmere::Engine {

struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Sprite final : public Object {
public:
    Sprite() = default;
    // The whole image.
    static std::shared_ptr<Sprite> Create(ImagePtr texture, float pixelsPerUnit = 100.0f,
                                          Vector2 pivot = Vector2(0.5f));
    static std::shared_ptr<Sprite> Create(ImagePtr texture, const PixelRect& rect,
                                          float pixelsPerUnit = 100.0f, Vector2 pivot = Vector2(0.5f));

    ImagePtr texture;
    PixelRect rect;
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100.0f;
    // Nine-slice border in pixels of the rectangle: left, bottom, right, top (all 0: none).
    Vector4 border{0.0f};

    // Size in world units.
    Vector2 WorldSize() const;
    // Texture coordinates of the rectangle's corners ((0, 0) is the image's top left).
    Vector2 UvMin() const;
    Vector2 UvMax() const;
};

} // namespace Tallowmere::Engine
