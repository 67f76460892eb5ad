#include "engine/render/Sprite.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/SpriteShapes.h"

#include <stdexcept>

namespace Tallowmere::Engine {

void PixelRect::Reflect(TypeBuilder<PixelRect>& t) {
    t.Field("x", &PixelRect::x);
    t.Field("y", &PixelRect::y);
    t.Field("width", &PixelRect::width);
    t.Field("height", &PixelRect::height);
}

void SpriteShape::Reflect(TypeBuilder<SpriteShape>& t) {
    t.Field("kind", &SpriteShape::kind).Required();
    t.Field("size", &SpriteShape::size);
    t.Field("height", &SpriteShape::height);
    t.Field("radius", &SpriteShape::radius);
    t.Field("thickness", &SpriteShape::thickness);
}

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
    t.Field("shape", &Sprite::shape);
    t.Field("texture", &Sprite::texture);
    t.Field("rect", &Sprite::rect);
    t.Field("pivot", &Sprite::pivot);
    t.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    t.Field("border", &Sprite::border);
    t.OnLoaded(&Sprite::CompleteLoaded);
}

std::shared_ptr<Sprite> Sprite::Create(ImagePtr texture, float pixelsPerUnit, Vector2 pivot) {
    PixelRect rect;
    if (texture)
        rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), rect, pixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> Sprite::Create(ImagePtr texture, const PixelRect& rect, float pixelsPerUnit,
                                       Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

Vector2 Sprite::WorldSize() const {
    // A density of zero or less falls back to 100, which keeps the division valid: 200 pixels then
    // become 2 units.
    float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return Vector2(rect.width, rect.height) / ppu;
}

Vector2 Sprite::UvMin() const {
    if (!texture || texture->IsEmpty()) return Vector2(0.0f);
    return Vector2(rect.x / texture->Width(), rect.y / texture->Height());
}

Vector2 Sprite::UvMax() const {
    if (!texture || texture->IsEmpty()) return Vector2(1.0f);
    return Vector2((rect.x + rect.width) / texture->Width(), (rect.y + rect.height) / texture->Height());
}

void Sprite::CompleteLoaded() {
    if (shape.kind != SpriteShapeKind::None) {
        if (texture) throw std::invalid_argument("a sprite takes a texture or a shape, not both");
        texture = SpriteShapes::Render(shape);
        // An authored border is kept; an all-zero one is replaced, for radius 32 by 33 on each
        // side.
        if (shape.kind == SpriteShapeKind::RoundedRectangle && border == Vector4(0.0f))
            border = SpriteShapes::RoundedRectangleBorder(shape.radius);
    }
    if (texture && rect.width <= 0.0f && rect.height <= 0.0f)
        rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

} // namespace Tallowmere::Engine
