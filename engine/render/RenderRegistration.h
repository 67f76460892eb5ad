#pragma once
// The render library's types for content: cameras, lights, mesh, sprite, text, trail and particle
// renderers, the scene's render settings, the Material and Sprite data assets, and the records and
// enumerations they use. Their float, colour and Vector2 settings are animatable under the same names.
// Call once at start-up, before loading content (docs/render.md lists the fields).

namespace Tallowmere::Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

} // namespace Tallowmere::Engine
