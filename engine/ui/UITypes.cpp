/*
 * Describes the UI components to the type registry: which members can be reached by name, through
 * what, and which type each one derives from. Each Reflect function lists the members of its own
 * class, and RegisterUITypes registers the enums, the small value structs and then the components.
 * Members that animation may drive go through AnimatedFields; the rest go straight to the builder.
 * The quoted names are what outside data refers to, so renaming a C++ member is harmless while its
 * string stays the same, but changing a string breaks the data that uses it.
 */
#include "engine/ui/UITypes.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Tallowmere::Engine {

using A = AnimatedFields;

// All five values go through getter and setter pairs, not bare fields, so a value set by name
// takes the same path as one set from code.
void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    // Anchors and pivot before the anchored position, which is measured from them.
    A::Property(t, "anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    A::Property(t, "anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    A::Property(t, "pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    A::Property(t, "sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    A::Property(t, "anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

// Plain fields suffice here: UISystem reads sortOrder afresh on each layout pass, so a new value
// takes effect at the next one without a setter.
void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortOrder", &Canvas::sortOrder);
    t.Field("scaleMode", &Canvas::scaleMode);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("screenMatchMode", &Canvas::screenMatchMode);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.Field("scaleFactor", &Canvas::scaleFactor);
}

// There is nothing to configure, but the empty function still lets the type be registered like the
// others, so that it can be added by name.
void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>&) {}

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    t.Field("dragThreshold", &EventSystem::dragThreshold);
    t.Field("processTouches", &EventSystem::processTouches);
    t.Field("processMouse", &EventSystem::processMouse);
}

// Alpha is exposed twice: as an animated property, and as a method that an event list can call
// with a value. The three flags are plain fields, which the layout walk reads on each pass.
void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    A::Property(t, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    t.Method("SetAlpha", &CanvasGroup::SetAlpha);
}

// Holds what images and text have in common. UIImage and UIText are registered with Graphic as
// their base and list only their own members.
void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    A::Field(t, "color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

void UIImage::Reflect(TypeBuilder<UIImage>& t) {
    t.Field("sprite", &UIImage::sprite);
    t.Field("type", &UIImage::type);
    // This is the image's override and not the border stored in the sprite, which RoundedRectangle
    // fills in for its own sprites.
    t.Property("border", &UIImage::BorderOverride, &UIImage::SetBorderOverride);
    t.Field("fillMethod", &UIImage::fillMethod);
    t.Field("fillOrigin", &UIImage::fillOrigin);
    t.Field("fillClockwise", &UIImage::fillClockwise);
    t.Field("preserveAspect", &UIImage::preserveAspect);
    t.Field("fillCenter", &UIImage::fillCenter);
    A::Field(t, "pixelsPerUnitMultiplier", &UIImage::pixelsPerUnitMultiplier);
    // Goes through the setter, also when animated, and the same setter is offered as a method, so
    // a slider-like event and an animation share one path.
    A::Property(t, "fillAmount", &UIImage::FillAmount, &UIImage::SetFillAmount);
    t.Method("SetFillAmount", &UIImage::SetFillAmount);
    t.Method("SetNativeSize", &UIImage::SetNativeSize);
}

// The members can be plain fields because UIText compares all its layout inputs on each use, so a
// direct write is noticed at the next draw. Only lineSpacing is animated; the sizes are integers
// and the others are switches, references or text.
void UIText::Reflect(TypeBuilder<UIText>& t) {
    t.Field("text", &UIText::text);
    t.Field("fontSize", &UIText::fontSize);
    t.Field("fontStyle", &UIText::fontStyle);
    t.Field("font", &UIText::font);
    t.Field("alignment", &UIText::alignment);
    t.Field("horizontalOverflow", &UIText::horizontalOverflow);
    t.Field("verticalOverflow", &UIText::verticalOverflow);
    A::Field(t, "lineSpacing", &UIText::lineSpacing);
    t.Field("bestFit", &UIText::bestFit);
    t.Field("minSize", &UIText::minSize);
    t.Field("maxSize", &UIText::maxSize);
    // SetText is private; its address can be taken here because Reflect is a member of the class.
    t.Method("SetText", &UIText::SetText);
}

// The interactable state goes through its setter, while the look of the control is set by plain
// fields. SetInteractable and Select are methods as well, so one control's event can switch or
// select another.
void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    t.Field("transition", &Selectable::transition);
    t.Field("colors", &Selectable::colors);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Method("SetInteractable", &Selectable::SetInteractable);
    t.Method("Select", &Selectable::Select);
}

void Button::Reflect(TypeBuilder<Button>& t) {
    // The public name leaves out the member prefix: data says onClick. Press is exposed so that an
    // event can trigger the button without a pointer.
    t.Field("onClick", &Button::m_onClick);
    t.Method("Press", &Button::Press);
}

// Written once for both directions: the horizontal and vertical groups are registered with this
// class as their base. Of these settings only spacing can be animated.
void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Field("padding", &HorizontalOrVerticalLayoutGroup::padding);
    A::Field(t, "spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    t.Field("childAlignment", &HorizontalOrVerticalLayoutGroup::childAlignment);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    t.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

// The six sizes are animated, so an element can grow or shrink inside a layout group; the layout
// pass of each frame picks up the new values. The ignore switch and the priority are plain fields.
void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    A::Field(t, "minWidth", &LayoutElement::minWidth);
    A::Field(t, "minHeight", &LayoutElement::minHeight);
    A::Field(t, "preferredWidth", &LayoutElement::preferredWidth);
    A::Field(t, "preferredHeight", &LayoutElement::preferredHeight);
    A::Field(t, "flexibleWidth", &LayoutElement::flexibleWidth);
    A::Field(t, "flexibleHeight", &LayoutElement::flexibleHeight);
    t.Field("layoutPriority", &LayoutElement::layoutPriority);
}

// Adds the UI types on top of the render types, which are registered first. Below that, enums and
// value structs come before the components, and each base comes before the types derived from it;
// keep a new type in that order.
void RegisterUITypes(TypeRegistry& types) {
    RegisterRenderTypes(types);

    // The tables pair each enumerator with its text name. A new enumerator needs an entry here
    // before it can be written by name.
    types.RegisterEnum<CanvasScaleMode>("CanvasScaleMode",
                                        {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                         {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
    types.RegisterEnum<ScreenMatchMode>("ScreenMatchMode",
                                        {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                         {"Expand", ScreenMatchMode::Expand},
                                         {"Shrink", ScreenMatchMode::Shrink}});
    types.RegisterEnum<SelectionTransition>(
        "SelectionTransition",
        {{"None", SelectionTransition::None}, {"ColorTint", SelectionTransition::ColorTint}});
    types.RegisterEnum<ImageType>(
        "ImageType",
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    types.RegisterEnum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                  {"Vertical", FillMethod::Vertical},
                                                  {"Radial90", FillMethod::Radial90},
                                                  {"Radial180", FillMethod::Radial180},
                                                  {"Radial360", FillMethod::Radial360}});
    types.RegisterEnum<HorizontalWrapMode>(
        "HorizontalWrapMode",
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    types.RegisterEnum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate},
                                                              {"Overflow", VerticalWrapMode::Overflow}});
    types.RegisterEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}});

    // The two value structs are described in place by a lambda and have no component base, unlike
    // the types further down.
    types.Register<ColorBlock>("ColorBlock", [](TypeBuilder<ColorBlock>& t) {
        t.Field("normalColor", &ColorBlock::normalColor);
        t.Field("highlightedColor", &ColorBlock::highlightedColor);
        t.Field("pressedColor", &ColorBlock::pressedColor);
        t.Field("selectedColor", &ColorBlock::selectedColor);
        t.Field("disabledColor", &ColorBlock::disabledColor);
        t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
        t.Field("fadeDuration", &ColorBlock::fadeDuration);
    });
    // Sides are set by name, so their order here carries no meaning, unlike the sprite border, a
    // Vector4 that must be left, bottom, right, top.
    types.Register<RectOffset>("RectOffset", [](TypeBuilder<RectOffset>& t) {
        t.Field("left", &RectOffset::left);
        t.Field("right", &RectOffset::right);
        t.Field("top", &RectOffset::top);
        t.Field("bottom", &RectOffset::bottom);
    });

    // The second type argument is the direct base and must match the C++ class: Button names
    // Selectable, not Component, and so builds on the members listed for Selectable.
    types.Register<RectTransform, Component>();
    types.Register<Canvas, Component>();
    types.Register<GraphicRaycaster, Component>();
    types.Register<EventSystem, Component>();
    types.Register<CanvasGroup, Component>();
    types.Register<Graphic, Component>();
    types.Register<UIImage, Graphic>();
    types.Register<UIText, Graphic>();
    types.Register<Selectable, Component>();
    types.Register<Button, Selectable>();
    types.Register<HorizontalOrVerticalLayoutGroup, Component>();
    types.Register<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>();
    types.Register<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>();
    types.Register<LayoutElement, Component>();
}

} // namespace Tallowmere::Engine
