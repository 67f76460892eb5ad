#pragma once

#include "framework/LevelGenerator/LevelGeneratorEntry.h"
#include "framework/LevelGenerator/LevelInterval.h"
#include "framework/LevelGenerator/RandomizableSegment.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

// A list of segment templates handed out one per call: in list order first, then at random among the
// randomizable ones (all of them when none is), never the same random pick twice in a row. A module with
// one segment always gives that one. The hand-out position lives in the shared asset, so every cell that
// names the module continues one hand-out; ClearIndex starts it again.
//
//   module->ClearIndex();
//   Engine::TemplateRef<> first = module->GetSegmentTemplate(0);
class LevelModule final : public LevelGeneratorEntry {
public:
    std::vector<RandomizableSegment> segments;
    // The levels a pattern may choose this module for; every level when empty.
    std::vector<LevelInterval> activeIntervals;
    // Run-time hand-out state (not authored): the next position of the ordered phase, and the position in
    // `segments` of the last random pick (-1 for none).
    int _index = 0;
    int _lastReturnedSegment = -1;

    // The level index does not change what a module gives.
    Engine::TemplateRef<> GetSegmentTemplate(int levelIndex) override;
    void ClearIndex() override;
    Engine::Color GetTypeColor() const override { return {0.0f, 1.0f, 0.0f, 1.0f}; }

    bool IsActiveAtIndex(int levelIndex) const;

    static void Reflect(Engine::TypeBuilder<LevelModule>& t);
};

} // namespace Tallowmere::LevelGeneration
