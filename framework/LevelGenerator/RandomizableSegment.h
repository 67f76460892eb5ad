#pragma once

#include "engine/content/TemplateRef.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

// A segment template in a module's list, and whether the module may pick it at random once its ordered
// hand-out is done. A plain authored value inside LevelModule.
struct RandomizableSegment {
    bool isRandomizable = false;
    Engine::TemplateRef<> segmentTemplate;

    static void Reflect(Engine::TypeBuilder<RandomizableSegment>& t);
};

} // namespace Tallowmere::LevelGeneration
