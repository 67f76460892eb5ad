#pragma once
// A text label drawn in the element's rectangle. The font size is in reference units; glyphs are
// rasterised at that size times the canvas scale, so text is crisp at every window size. UTF-8, "\n"
// breaks a line. With horizontalOverflow Wrap the text breaks at the rectangle's width; with
// verticalOverflow Truncate only the lines that fit the height are shown. bestFit picks the largest
// size between minSize and maxSize at which the text fits the rectangle (fontSize is then unused).
// The font is the default regular or bold font unless one is set (Font::SetDefaultPath). An outline
// width above 0 (a fraction of the font size, as for world-space text) draws the text in outlineColor
// around itself, under the text: a label that stands on a picture of any brightness stays readable.
// Owned by its scene object. (Named UIText to sit beside UIImage.)

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <string>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : uint8_t { Truncate, Overflow };
enum class FontStyle : uint8_t { Normal, Bold };

class UIText : public Graphic, public ILayoutElement {
public:
    std::string text;
    int fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    // Null: the default font of the style.
    FontPtr font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1.0f;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 60;
    // 0: no outline.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();

    // The font used for drawing and measuring (null when no font could be loaded).
    Font* ActiveFont() const;
    // The pixel size the text is drawn at now (after best fit).
    int DrawnPixelSize() const;
    // Lays the text out as it will be drawn (pixels, relative to the rectangle's bottom-left corner).
    const TextLayout& CurrentLayout() const;

    void Draw(const UIDrawContext& context) const override;

    // Unwrapped width, and height when wrapped at the current width, in reference units.
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override {
        (void)axis;
        return 0.0f;
    }

    static void Reflect(TypeBuilder<UIText>& t);

private:
    // For event lists ("method": "SetText", "dynamic": true).
    void SetText(std::string value) { text = std::move(value); }

    struct LayoutKey {
        std::string text;
        int pixelSize = 0;
        Vector2 extents{0.0f};
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false;
        bool truncate = false;
        float lineSpacing = 1.0f;
        bool bestFit = false;
        int bestMin = 0;
        int bestMax = 0;
        const Font* font = nullptr;
        uint64_t generation = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    const TextLayout& LayoutFor(float scale) const;

    mutable LayoutKey m_key;
    mutable TextLayout m_layout;
    mutable bool m_hasLayout = false;
};

} // namespace Tallowmere::Engine
