#pragma once

#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

// How an authoring view shows one segment template: the colour of its cells. A plain authored value.
struct SegmentEditorData {
    Engine::Color guiColor{1.0f, 1.0f, 1.0f, 1.0f};

    static void Reflect(Engine::TypeBuilder<SegmentEditorData>& t);
};

} // namespace Tallowmere::LevelGeneration
