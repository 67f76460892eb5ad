/*
 * Registers accessors for UI values with AnimatedPropertyRegistry. Each value is registered once
 * under its main type and property name, and Aliases then points the other spellings at that
 * entry.
 */
#include "engine/ui/PresentationAnimatedProperties.h"

#include "engine/animation/AnimatedPropertyRegistry.h"
#include "engine/render/RenderAnimatedProperties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::Engine {

namespace {

using Registry = AnimatedPropertyRegistry;

// A property under its own name, Unity's serialized name and, when given, a second type name.
void Aliases(const char* typeName, const char* property, const char* serialized, const char* otherType) {
    // For "UIImage", "fillAmount", "m_FillAmount" and "Image", three aliases lead to UIImage
    // fillAmount: UIImage m_FillAmount, Image fillAmount and Image m_FillAmount.
    Registry::RegisterAlias(typeName, serialized, typeName, property);
    if (otherType) {
        Registry::RegisterAlias(otherType, property, typeName, property);
        Registry::RegisterAlias(otherType, serialized, typeName, property);
    }
}

// `color` is a plain field, so lambdas serve as its getter and setter. Clips thus drive the base
// colour and leave the tint to CrossFadeTint.
template <class T>
void RegisterGraphicColor(const char* typeName, const char* otherType) {
    Registry::RegisterColor<T>(
        typeName, "color", [](const T& g) { return g.color; }, [](T& g, const Color& c) { g.color = c; });
    Aliases(typeName, "color", "m_Color", otherType);
}

} // namespace

void RegisterUIAnimatedProperties() {
    Registry::RegisterFloat<CanvasGroup>("CanvasGroup", "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    // Without a second type name only the serialized name is added.
    Aliases("CanvasGroup", "alpha", "m_Alpha", nullptr);
    RegisterGraphicColor<UIImage>("UIImage", "Image");
    Registry::RegisterFloat<UIImage>("UIImage", "fillAmount", &UIImage::FillAmount, &UIImage::SetFillAmount);
    Aliases("UIImage", "fillAmount", "m_FillAmount", "Image");
    RegisterGraphicColor<UIText>("UIText", "Text");
}

void RegisterPresentationAnimatedProperties() {
    RegisterRenderAnimatedProperties();
    RegisterUIAnimatedProperties();
}

} // namespace Tallowmere::Engine
