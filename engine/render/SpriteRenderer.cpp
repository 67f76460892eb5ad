#include "engine/render/SpriteRenderer.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/Transform.h"

namespace Tallowmere::Engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite);
    AnimatedFields::Field(t, "color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
    AnimatedFields::Field(t, "size", &SpriteRenderer::size);
}

void SpriteRenderer::LocalRect(Vector2& min, Vector2& max) const {
    Vector2 worldSize = size;
    Vector2 pivot(0.5f);
    if (const Sprite* s = sprite.Get()) {
        worldSize = s->WorldSize();
        pivot = s->pivot;
    }
    // The pivot lands on the local origin: size 2 x 1 with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    min = -pivot * worldSize;
    max = min + worldSize;
}

Bounds SpriteRenderer::Bounds() const {
    Vector2 min, max;
    LocalRect(min, max);
    Engine::Bounds local = Engine::Bounds::FromMinMax(Vector3(min, 0.0f), Vector3(max, 0.0f));
    Transform* t = transform();
    return t ? local.Transformed(t->LocalToWorldMatrix()) : local;
}

} // namespace Tallowmere::Engine
