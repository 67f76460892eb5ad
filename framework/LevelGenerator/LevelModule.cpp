#include "framework/LevelGenerator/LevelModule.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Tallowmere::LevelGeneration {

void LevelModule::Reflect(Engine::TypeBuilder<LevelModule>& t) {
    t.Field("segments", &LevelModule::segments);
    t.Field("activeIntervals", &LevelModule::activeIntervals);
}

Engine::TemplateRef<> LevelModule::GetSegmentTemplate(int) {
    const int count = static_cast<int>(segments.size());
    if (count == 1) return segments[0].segmentTemplate;
    if (_index < count) return segments[_index++].segmentTemplate;

    // Positions in `segments`, so that the last pick is known by where it sits, not by its value.
    std::vector<int> candidates;
    for (int i = 0; i < count; ++i)
        if (segments[i].isRandomizable) candidates.push_back(i);
    if (candidates.empty())
        for (int i = 0; i < count; ++i)
            candidates.push_back(i);
    if (candidates.size() == 1) return segments[candidates[0]].segmentTemplate;

    auto last = std::find(candidates.begin(), candidates.end(), _lastReturnedSegment);
    if (last != candidates.end()) candidates.erase(last);
    if (candidates.empty()) return {};
    const int chosen = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
    _lastReturnedSegment = chosen;
    return segments[chosen].segmentTemplate;
}

void LevelModule::ClearIndex() {
    _index = 0;
    _lastReturnedSegment = -1;
}

bool LevelModule::IsActiveAtIndex(int levelIndex) const {
    if (activeIntervals.empty()) return true;
    return std::any_of(
        activeIntervals.begin(), activeIntervals.end(),
        [levelIndex](const LevelInterval& interval) { return interval.IsInRange(levelIndex); });
}

} // namespace Tallowmere::LevelGeneration
