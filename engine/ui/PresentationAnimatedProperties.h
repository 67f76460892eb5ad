#pragma once
// Makes the presentation layer's values animatable by clips (engine/animation's
// AnimatedPropertyRegistry). Call RegisterPresentationAnimatedProperties() once at program start; it
// registers the renderers' colours (engine/render/RenderAnimatedProperties.h) and the UI's:
//   CanvasGroup  "alpha" (also "m_Alpha")            stored clamped to 0..1
//   UIImage      "color" (also "m_Color"), "fillAmount" (also "m_FillAmount", stored clamped)
//   UIText       "color" (also "m_Color")
// UIImage and UIText also answer to the type names "Image" and "Text". A clip binds a float by its
// name and a colour by channel: "color.a", "m_Color.r"... Registering again is harmless.

namespace Tallowmere::Engine {

void RegisterUIAnimatedProperties();
// The renderers' and the UI's properties.
void RegisterPresentationAnimatedProperties();

} // namespace Tallowmere::Engine
