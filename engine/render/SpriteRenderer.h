#pragma once
// Draws a sprite on a quad in the object's x-y plane (facing -z, seen from both sides), tinted by
// `color` and by the material's main colour (or the property block's "_Color"). Without a sprite it
// draws a plain quad of `size`. With a RadialCone material the quad is cut to a cone (see Material).

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() : Renderer(RendererKind::Sprite) {}

    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // World size used when there is no sprite.
    Vector2 size{1.0f};

    // The quad in the object's local space: lower left and upper right corners.
    void LocalRect(Vector2& min, Vector2& max) const;
    Engine::Bounds Bounds() const override;
    static void Reflect(TypeBuilder<SpriteRenderer>& t);
};

} // namespace Tallowmere::Engine
