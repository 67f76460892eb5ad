#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Core {

// A colour with one channel replaced.
class ColorExtensions {
public:
    static Engine::Color SetR(Engine::Color color, float value) { return {value, color.g, color.b, color.a}; }
    static Engine::Color SetG(Engine::Color color, float value) { return {color.r, value, color.b, color.a}; }
    static Engine::Color SetB(Engine::Color color, float value) { return {color.r, color.g, value, color.a}; }
    static Engine::Color SetA(Engine::Color color, float value) { return {color.r, color.g, color.b, value}; }
};

} // namespace Tallowmere::Core
