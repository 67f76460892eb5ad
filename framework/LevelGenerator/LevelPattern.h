#pragma once

#include "framework/LevelGenerator/LevelGeneratorEntry.h"
#include "framework/LevelGenerator/WeightedLevelModule.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

// A weighted choice among modules, filtered by the level index: of the modules that are set and active at
// the level, one is drawn with probability weight / total, and that module hands out the segment. Nothing
// is given when no module is eligible or their weights add up to 0. A shared data asset.
class LevelPattern final : public LevelGeneratorEntry {
public:
    std::vector<WeightedLevelModule> levelModules;

    Engine::TemplateRef<> GetSegmentTemplate(int levelIndex) override;
    // Clears every listed module; a missing one is reported and skipped.
    void ClearIndex() override;
    Engine::Color GetTypeColor() const override { return {0.0f, 0.0f, 1.0f, 1.0f}; }

    static void Reflect(Engine::TypeBuilder<LevelPattern>& t);
};

} // namespace Tallowmere::LevelGeneration
