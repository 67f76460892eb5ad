#include "engine/ui/UIRegistration.h"

#include "engine/content/TypeRegistry.h"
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

void RegisterUITypes(TypeRegistry& types) {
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

    types.Register<ColorBlock>();
    types.Register<RectOffset>();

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
