#pragma once
// Generated sprite images: white shapes with soft edges (4 x 4 samples a pixel), to be tinted by the
// colour of whatever draws them. UISprites hands them out for UI images; Sprite assets authored with a
// "shape" are made here. Sizes are in pixels.

#include "engine/core/MathTypes.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace Tallowmere::Engine {

class SpriteShapes {
public:
    static ImagePtr Circle(int diameter = 128);
    // A square with rounded corners, side 2 x radius + 4, meant to be drawn sliced with
    // RoundedRectangleBorder(radius).
    static ImagePtr RoundedRectangle(int radius = 32);
    // The nine-slice border (left, bottom, right, top) that keeps those corners round.
    static Vector4 RoundedRectangleBorder(int radius = 32);
    static ImagePtr Ring(int diameter = 128, int thickness = 16);
    // Points up: a triangular head over a shaft.
    static ImagePtr Arrow(int width = 96, int height = 128);
    // The image of a shape; null for SpriteShapeKind::None.
    static ImagePtr Render(const SpriteShape& shape);
};

} // namespace Tallowmere::Engine
