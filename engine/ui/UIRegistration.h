#pragma once
// The UI library's types for content: canvases, rectangles, images, text, buttons and selectables,
// canvas groups, layout groups and elements, the ray caster and the event system, and the records and
// enumerations they use. Their float, colour and Vector2 settings are animatable under the same names.
// Call once at start-up, before loading content (docs/ui.md lists the fields), with RegisterRenderTypes
// (images and text use its sprites, fonts and anchors).

namespace Tallowmere::Engine {

class TypeRegistry;

void RegisterUITypes(TypeRegistry& types);

} // namespace Tallowmere::Engine
