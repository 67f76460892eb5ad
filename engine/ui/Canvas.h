#pragma once
// A screen-space canvas: the root of a tree of UI elements drawn over the 3D scene. A root canvas (one
// with no canvas above it) covers the screen: its rectangle is the screen measured in reference units,
// its pivot sits at the matching screen pixel and its scale turns reference units into pixels, so that
// the same layout serves every window size. The scale rule:
//   ConstantPixelSize     one reference unit is `scaleFactor` pixels;
//   ScaleWithScreenSize   the screen is compared with `referenceResolution` (1080 x 1920 portrait by
//                         default): Expand fits the whole reference area on screen (the smaller ratio),
//                         Shrink fills the screen with it (the larger ratio), MatchWidthOrHeight blends
//                         the two ratios logarithmically (0 = width, 1 = height).
// Root canvases draw in `sortOrder` (higher on top; equal orders in the order they were enabled);
// inside a canvas, elements draw in hierarchy order, later on top. A canvas below another canvas is
// part of it (it shares its scale and draw order) and only scopes a ray caster.
// Owned by its scene object; registers itself with the world's UISystem while enabled.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

enum class CanvasScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand, Shrink };

class Canvas : public Component {
public:
    int sortOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;
    // Pixels per reference unit under ConstantPixelSize.
    float scaleFactor = 1.0f;

    // Pixels per reference unit for this canvas's elements (a nested canvas answers for its root).
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    // The topmost enabled canvas above (or this one).
    Canvas* RootCanvas() const;

    // The scale of a root canvas on a screen of the given size.
    static float ComputeScale(CanvasScaleMode mode, Vector2 referenceResolution, ScreenMatchMode match,
                              float matchWidthOrHeight, float constantScale, Vector2 screenSize);

    // Sizes and places a root canvas's rectangle for the current screen.
    void FitToScreen();

    // Runs the layout of every canvas of the current world now (it also runs once a frame and before
    // every UI ray cast).
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<Canvas>& t);
};

} // namespace Tallowmere::Engine
