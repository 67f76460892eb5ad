#pragma once

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

class LevelModule;

// A module of a pattern and its weight: the module is chosen with probability weight / total of the
// eligible weights. A plain authored value inside LevelPattern.
struct WeightedLevelModule {
    int weight = 1;
    Engine::Ref<LevelModule> module;

    static void Reflect(Engine::TypeBuilder<WeightedLevelModule>& t);
};

} // namespace Tallowmere::LevelGeneration
