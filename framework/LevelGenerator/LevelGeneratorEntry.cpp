#include "framework/LevelGenerator/LevelGeneratorEntry.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::LevelGeneration {

void LevelGeneratorEntry::Reflect(Engine::TypeBuilder<LevelGeneratorEntry>& t) {
    t.Abstract();
    t.Field("guiColor", &LevelGeneratorEntry::guiColor);
}

} // namespace Tallowmere::LevelGeneration
