#include "framework/LevelGenerator/LevelPattern.h"

#include "framework/LevelGenerator/LevelModule.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Tallowmere::LevelGeneration {

void LevelPattern::Reflect(Engine::TypeBuilder<LevelPattern>& t) {
    t.Field("levelModules", &LevelPattern::levelModules);
}

Engine::TemplateRef<> LevelPattern::GetSegmentTemplate(int levelIndex) {
    std::vector<const WeightedLevelModule*> eligible;
    int total = 0;
    for (const WeightedLevelModule& entry : levelModules) {
        if (!entry.module || !entry.module->IsActiveAtIndex(levelIndex)) continue;
        eligible.push_back(&entry);
        total += entry.weight;
    }
    // Range gives 0 for an empty range, so r is 1 then and no entry can take it to 0 or below.
    int r = Engine::Random::Range(0, total) + 1;
    for (const WeightedLevelModule* entry : eligible) {
        r -= entry->weight;
        if (r <= 0) return entry->module->GetSegmentTemplate(levelIndex);
    }
    return {};
}

void LevelPattern::ClearIndex() {
    for (const WeightedLevelModule& entry : levelModules) {
        if (!entry.module) {
            Engine::Log::Error("Pattern <b>" + Name() + "</b> has a missing module!", this);
            continue;
        }
        entry.module->ClearIndex();
    }
}

} // namespace Tallowmere::LevelGeneration
