/*
 * Turns pixel data, decoded from a PNG or generated by SpriteShapes, into shared sprites and names
 * each one: after its path for a file, after its shape for a generated one. Nothing is kept here,
 * so two calls with the same arguments build two separate sprites.
 */
#include "engine/ui/UISprites.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteShapes.h"

namespace Tallowmere::Engine {

namespace {

std::shared_ptr<Sprite> Named(std::shared_ptr<Sprite> sprite, const std::string& name) {
    sprite->SetName(name);
    return sprite;
}

} // namespace

std::shared_ptr<Sprite> UISprites::LoadPng(const std::string& path) {
    auto image = std::make_shared<Image>();
    std::string error;
    // The reason is optional: when it is empty, the log line ends after the path.
    if (!Image::LoadPng(path, *image, &error)) {
        Log::Error("Sprite: cannot load " + path + (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    return Named(Sprite::Create(std::move(image)), path);
}

std::shared_ptr<Sprite> UISprites::Circle(int diameter) {
    return Named(Sprite::Create(SpriteShapes::Circle(diameter)), "Circle");
}

std::shared_ptr<Sprite> UISprites::RoundedRectangle(int radius) {
    auto sprite = Named(Sprite::Create(SpriteShapes::RoundedRectangle(radius)), "RoundedRectangle");
    // Shape and border take the same radius, so the slice lines fall where the corner arcs end.
    sprite->border = RoundedRectangleBorder(radius);
    return sprite;
}

Vector4 UISprites::RoundedRectangleBorder(int radius) {
    return SpriteShapes::RoundedRectangleBorder(radius);
}

std::shared_ptr<Sprite> UISprites::Ring(int diameter, int thickness) {
    return Named(Sprite::Create(SpriteShapes::Ring(diameter, thickness)), "Ring");
}

std::shared_ptr<Sprite> UISprites::Arrow(int width, int height) {
    return Named(Sprite::Create(SpriteShapes::Arrow(width, height)), "Arrow");
}

} // namespace Tallowmere::Engine
