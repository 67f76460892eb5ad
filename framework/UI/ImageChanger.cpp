#include "framework/UI/ImageChanger.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Tallowmere::UI {

void ImageChanger::Reflect(Engine::TypeBuilder<ImageChanger>& t) {
    t.Field("target", &ImageChanger::target);
    t.Field("changeColor", &ImageChanger::changeColor);
    t.Field("changeImage", &ImageChanger::changeImage);
    t.Field("colors", &ImageChanger::colors);
    t.Field("sprites", &ImageChanger::sprites);
    t.Method("ChangeTo", &ImageChanger::ChangeTo);
}

namespace {
size_t ClampedIndex(int index, size_t count) {
    return static_cast<size_t>(std::clamp(index, 0, static_cast<int>(count) - 1));
}
} // namespace

void ImageChanger::ChangeTo(int index) {
    if (changeImage) ChangeImage(index);
    if (changeColor) ChangeColor(index);
}

void ImageChanger::ChangeImage(int index) {
    if (sprites.empty()) {
        Engine::Log::Info("No sprites available", this);
        return;
    }
    if (target) target->sprite = sprites[ClampedIndex(index, sprites.size())];
}

void ImageChanger::ChangeColor(int index) {
    if (colors.empty()) {
        Engine::Log::Info("No color available", this);
        return;
    }
    if (target) target->color = colors[ClampedIndex(index, colors.size())];
}

} // namespace Tallowmere::UI
