#pragma once
// Makes the renderers' colours animatable by clips (engine/animation's AnimatedPropertyRegistry):
//   "material._BaseColor" (also "material._Color": one colour) of Renderer, MeshRenderer,
//   SpriteRenderer, TrailRenderer and TextRenderer, written through the renderer's property block so
//   the shared material stays as it is; reading gives the colour drawn (block, else material);
//   "color" (also "m_Color") of SpriteRenderer and TextRenderer.
// A clip binds the channels: "material._Color.a", "color.r"... Registering again is harmless. Programs
// call RegisterPresentationAnimatedProperties() (engine/ui), which calls this, once at start.

namespace Tallowmere::Engine {

void RegisterRenderAnimatedProperties();

} // namespace Tallowmere::Engine
