#include "framework/LevelGenerator/RandomizableSegment.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::LevelGeneration {

void RandomizableSegment::Reflect(Engine::TypeBuilder<RandomizableSegment>& t) {
    t.Field("isRandomizable", &RandomizableSegment::isRandomizable);
    t.Field("segmentTemplate", &RandomizableSegment::segmentTemplate);
}

} // namespace Tallowmere::LevelGeneration
