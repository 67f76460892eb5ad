#include "framework/LevelGenerator/WeightedLevelModule.h"

#include "framework/LevelGenerator/LevelModule.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::LevelGeneration {

void WeightedLevelModule::Reflect(Engine::TypeBuilder<WeightedLevelModule>& t) {
    t.Field("weight", &WeightedLevelModule::weight);
    t.Field("module", &WeightedLevelModule::module);
}

} // namespace Tallowmere::LevelGeneration
