#pragma once
// The tints a selectable gives its target graphic in each state. The drawn colour is the graphic's own
// colour times the state's tint times colorMultiplier; changes fade over fadeDuration seconds of
// unscaled time.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static void Reflect(TypeBuilder<ColorBlock>& t);
};

} // namespace Tallowmere::Engine
