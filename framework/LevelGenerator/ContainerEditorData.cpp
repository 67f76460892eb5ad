#include "framework/LevelGenerator/ContainerEditorData.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::LevelGeneration {

void ContainerEditorData::Reflect(Engine::TypeBuilder<ContainerEditorData>& t) {
    t.Field("segmentEditorDict", &ContainerEditorData::segmentEditorDict);
}

} // namespace Tallowmere::LevelGeneration
