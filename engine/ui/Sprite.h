#pragma once
// A picture for UI images: a rectangle of an Image (the whole image by default) with an optional
// border for nine-slice drawing. Sprites come from PNG files or are generated (circle, rounded
// rectangle, ring, arrow: white with soft edges, to be tinted by the image colour). A sprite is shared:
// every image that shows it holds the same instance.

#include "engine/core/MathTypes.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace Tallowmere::Engine {

class Sprite {
public:
    std::string name;
    ImagePtr image;
    // The sprite's rectangle in the image, in pixels from the image's top-left corner.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Nine-slice border in pixels: left, bottom, right, top.
    Vector4 border{0.0f};

    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    // Texture coordinates of the sprite's top-left and bottom-right corners.
    Vector2 UvTopLeft() const;
    Vector2 UvBottomRight() const;
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

    static std::shared_ptr<Sprite> FromImage(ImagePtr image, std::string name = {});
    // Null, with an error logged, when the file cannot be read.
    static std::shared_ptr<Sprite> LoadPng(const std::string& path);

    // Generated shapes, sized in pixels.
    static std::shared_ptr<Sprite> Circle(int diameter = 128);
    // A square with rounded corners whose border is the radius, for sliced images of any size.
    static std::shared_ptr<Sprite> RoundedRectangle(int radius = 32);
    static std::shared_ptr<Sprite> Ring(int diameter = 128, int thickness = 16);
    // Points up: a triangular head over a shaft.
    static std::shared_ptr<Sprite> Arrow(int width = 96, int height = 128);
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace Tallowmere::Engine
