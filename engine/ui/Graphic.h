#pragma once
// The base of everything a canvas draws (images, text). A graphic has a colour and a ray-target flag;
// its drawn colour is colour x tint x the alpha of the canvas groups above it. The tint belongs to
// whoever drives the graphic's look (a button's colour states) and can fade over unscaled time.
// A graphic needs a RectTransform on its object and a Canvas above it to be drawn or hit.
// Owned by its scene object.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/UIDrawContext.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether UI ray casts (and so pointer events) hit this graphic.
    bool raycastTarget = true;

    // The state tint, at the current unscaled time.
    Color Tint() const;
    // Fades the tint to `target` over `duration` seconds of unscaled time (0 or less: at once).
    void CrossFadeTint(const Color& target, float duration);
    // colour x tint x the alpha of the canvas groups above.
    Color DrawnColor() const;

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* GetCanvas() const;
    // Pixels per reference unit of the canvas this graphic is on (1 without a canvas).
    float CanvasScale() const;

    // Adds the graphic's triangles to the draw list.
    virtual void Draw(const UIDrawContext& context) const = 0;
    // Whether a point of the rectangle (local space) counts as a hit; the rectangle test is done.
    virtual bool HitTest(Vector2 localPoint) const {
        (void)localPoint;
        return true;
    }

    static void Reflect(TypeBuilder<Graphic>& t);

private:
    Color m_tintFrom = Color::White();
    Color m_tintTo = Color::White();
    double m_tintStart = 0.0;
    float m_tintDuration = 0.0f;
};

} // namespace Tallowmere::Engine
