#pragma once
// Sprites for UI images: PNG files, and generated shapes (circle, rounded rectangle, ring, arrow) in
// white with soft edges, to be tinted by the image colour. They are the renderer's shared Sprite; at
// the default 100 pixels per unit one sprite pixel is one reference unit of the canvas.

#include "engine/core/MathTypes.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace Tallowmere::Engine {

class UISprites {
public:
    // Null, with an error logged, when the file cannot be read.
    static std::shared_ptr<Sprite> LoadPng(const std::string& path);

    // Sizes in pixels.
    static std::shared_ptr<Sprite> Circle(int diameter = 128);
    // A square with rounded corners whose border (RoundedRectangleBorder) keeps them round when an
    // image draws it sliced, at any size.
    static std::shared_ptr<Sprite> RoundedRectangle(int radius = 32);
    // The nine-slice border (left, bottom, right, top) that keeps those corners round.
    static Vector4 RoundedRectangleBorder(int radius = 32);
    static std::shared_ptr<Sprite> Ring(int diameter = 128, int thickness = 16);
    // Points up: a triangular head over a shaft.
    static std::shared_ptr<Sprite> Arrow(int width = 96, int height = 128);
};

} // namespace Tallowmere::Engine
