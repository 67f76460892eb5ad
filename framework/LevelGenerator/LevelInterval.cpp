#include "framework/LevelGenerator/LevelInterval.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::LevelGeneration {

void LevelInterval::Reflect(Engine::TypeBuilder<LevelInterval>& t) {
    t.Field("start", &LevelInterval::start);
    t.Field("end", &LevelInterval::end);
}

std::vector<int> LevelInterval::GetLevelIndexes() const {
    std::vector<int> indexes;
    for (int i = start; i <= end; ++i)
        indexes.push_back(i);
    return indexes;
}

} // namespace Tallowmere::LevelGeneration
