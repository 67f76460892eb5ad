#pragma once
// A rectangle of an image shown by sprite renderers (and UI images): the texture, the rectangle in
// pixels (origin at the image's top left), the pivot (0..1, origin bottom left), how many pixels make
// one world unit, and the nine-slice border that sliced UI images keep at its size. Sprites are shared
// assets; whoever makes one owns it (code, or the content's asset database for an authored one).
// Authored from a PNG of the content tree or as a generated white shape to tint:
//   {"asset": {"$type": "Sprite", "texture": "ui/coin.png", "pixelsPerUnit": 100}}
//   {"asset": {"$type": "Sprite", "shape": {"kind": "RoundedRectangle", "radius": 32}}}
// Without a rectangle the sprite shows the whole image; a rounded rectangle keeps its corners round when
// drawn sliced (its border comes with it unless one is given).

#include "engine/content/DataAsset.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Image.h"

#include <memory>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static void Reflect(TypeBuilder<PixelRect>& t);
};

// A generated shape (SpriteShapes): white with soft edges, sizes in pixels.
enum class SpriteShapeKind { None, Circle, RoundedRectangle, Ring, Arrow };
struct SpriteShape {
    SpriteShapeKind kind = SpriteShapeKind::None;
    int size = 128;     // circle and ring diameter, arrow width
    int height = 128;   // arrow
    int radius = 32;    // rounded rectangle corners
    int thickness = 16; // ring

    static void Reflect(TypeBuilder<SpriteShape>& t);
};

class Sprite final : public DataAsset {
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
    // What generated the texture, when a shape did (content's "shape").
    SpriteShape shape;

    // Size in world units.
    Vector2 WorldSize() const;
    // Texture coordinates of the rectangle's corners ((0, 0) is the image's top left).
    Vector2 UvMin() const;
    Vector2 UvMax() const;

    static void Reflect(TypeBuilder<Sprite>& t);

private:
    // After content values: the shape's texture, the whole image as rectangle when none was given.
    void CompleteLoaded();
};

} // namespace Tallowmere::Engine
