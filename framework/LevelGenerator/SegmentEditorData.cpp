#include "framework/LevelGenerator/SegmentEditorData.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::LevelGeneration {

void SegmentEditorData::Reflect(Engine::TypeBuilder<SegmentEditorData>& t) {
    t.Field("guiColor", &SegmentEditorData::guiColor);
}

} // namespace Tallowmere::LevelGeneration
