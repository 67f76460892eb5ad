#pragma once
// TEST-ONLY: the few engine UI types the HUD and upgrade-screen templates carry, described for the
// content registry so that scene objects holding them can be instantiated. The engine's UI library
// does not register its types yet; once it does, this file goes and the tests call its function.

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::Testing {

inline void RegisterPresentationTypesForTests(Engine::TypeRegistry& types) {
    using namespace Engine;
    types.Register<RectTransform, Component>("RectTransform", [](TypeBuilder<RectTransform>& t) {
        t.Property("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
        t.Property("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
        t.Property("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
        t.Property("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
        t.Property("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    });
    types.Register<Graphic, Component>("Graphic", [](TypeBuilder<Graphic>& t) {
        t.Abstract();
        t.Field("color", &Graphic::color);
        t.Field("raycastTarget", &Graphic::raycastTarget);
    });
    types.Register<UIImage, Graphic>("UIImage");
    types.Register<UIText, Graphic>("UIText", [](TypeBuilder<UIText>& t) {
        t.Field("text", &UIText::text);
        t.Field("fontSize", &UIText::fontSize);
    });
    types.Register<Selectable, Component>("Selectable", [](TypeBuilder<Selectable>& t) {
        t.Field("targetGraphic", &Selectable::targetGraphic);
    });
    types.Register<Button, Selectable>("Button");
}

} // namespace Tallowmere::Testing
