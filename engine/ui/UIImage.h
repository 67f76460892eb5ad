#pragma once
// A UI image: a sprite (or plain colour without one) drawn in the element's rectangle.
// - Simple stretches the sprite over the rectangle; Sliced keeps the sprite's nine-slice border (in
//   sprite pixels, Sprite::border) at its size and stretches the middle (rounded buttons of any size);
//   Filled shows the part given by the fill amount. One sprite pixel is 100 / pixelsPerUnit reference
//   units (1 at the default).
// - Fill amount is stored clamped to 0..1. Fill methods and their origins:
//     Horizontal  origin Left or Right           Vertical   origin Bottom or Top
//     Radial90    origin the corner (BottomLeft, TopLeft, TopRight, BottomRight) it turns about
//     Radial180   origin the edge (Bottom, Left, Top, Right) whose middle it turns about
//     Radial360   origin the side (Bottom, Right, Top, Left) where the sweep starts, about the centre
//   Radial fills sweep clockwise unless fillClockwise is off.
// - preserveAspect fits a Simple or Filled sprite inside the rectangle without distortion, placed by the
//   pivot.
// Owned by its scene object. (Named UIImage because Image is the engine's pixel buffer.)

#include "engine/animation/AssetPtr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIRect.h"

#include <optional>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class OriginHorizontal : uint8_t { Left, Right };
enum class OriginVertical : uint8_t { Bottom, Top };
enum class Origin90 : uint8_t { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 : uint8_t { Bottom, Left, Top, Right };
enum class Origin360 : uint8_t { Bottom, Right, Top, Left };

class UIImage : public Graphic, public ILayoutElement {
public:
    // A sprite code shares (UISprites::Circle()) or a content asset ("sprite": "ui/coin-sprite.json").
    AssetPtr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    // Sliced: a nine-slice border in sprite pixels (left, bottom, right, top) that overrides the
    // sprite's own; unset, the sprite's border is used.
    std::optional<Vector4> border;
    FillMethod fillMethod = FillMethod::Radial360;
    // One of the origin enumerations of the fill method, as a number.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced: draw the middle part too.
    bool fillCenter = true;
    // Sliced: sprite pixels per reference unit for the border (2 draws the border at half size).
    float pixelsPerUnitMultiplier = 1.0f;

    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    // Makes the rectangle the sprite's size.
    void SetNativeSize();

    void Draw(const UIDrawContext& context) const override;

    // The sprite's size in reference units (0 without one).
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override {
        (void)axis;
        return 0.0f;
    }

    // The rectangle that is drawn, after preserveAspect (local space).
    UIRect DrawnRect() const;
    // The border sliced drawing uses: the override, else the sprite's (0 without a sprite).
    Vector4 SliceBorder() const;

    static void Reflect(TypeBuilder<UIImage>& t);

private:
    // For content: the border override, negative components when unset.
    Vector4 BorderOverride() const { return border.value_or(Vector4(-1.0f)); }
    void SetBorderOverride(Vector4 value);

    void DrawSimple(const UIDrawContext& context, const UIRect& rect, const Color& color) const;
    void DrawSliced(const UIDrawContext& context, const UIRect& rect, const Color& color) const;
    void DrawFilled(const UIDrawContext& context, const UIRect& rect, const Color& color) const;
    // A fan about `center` from `startDegrees` over `sweepDegrees` (negative: clockwise), cut by rect.
    void DrawRadial(const UIDrawContext& context, const UIRect& rect, Vector2 center, float startDegrees,
                    float sweepDegrees, const Color& color) const;

    // Reference units per sprite pixel.
    float UnitsPerSpritePixel() const;

    float m_fillAmount = 1.0f;
};

} // namespace Tallowmere::Engine
