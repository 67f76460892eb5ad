#include "framework/LevelGenerator/GenerationCheck.h"

#include "framework/LevelGenerator/LevelGenerator.h"
#include "framework/LevelGenerator/LevelModule.h"
#include "framework/LevelGenerator/LevelPattern.h"

#include "engine/core/TextFormat.h"

#include <set>
#include <stdexcept>
#include <string>

namespace Tallowmere::LevelGeneration {

namespace {

// How content names an asset: its file and id, or its name for one made in code.
std::string EntryName(const Engine::DataAsset& asset) {
    std::string reference = asset.AssetReference();
    return reference.empty() ? asset.Name() : reference;
}

[[noreturn]] void Fail(const std::string& message) {
    throw std::invalid_argument(message);
}

void CheckInterval(const LevelInterval& interval, const std::string& where) {
    if (interval.AreSidesSwapped())
        Fail(Engine::Text::Format("{0} ({1} .. {2}) is reversed: its start must not be after its end", where,
                                  interval.start, interval.end));
    if (interval.start < 0)
        Fail(Engine::Text::Format("{0} ({1} .. {2}) is out of range: level indices start at 0", where,
                                  interval.start, interval.end));
}

void CheckIntervals(const std::vector<LevelInterval>& intervals, const std::string& field) {
    for (size_t i = 0; i < intervals.size(); ++i)
        CheckInterval(intervals[i], Engine::Text::Format("{0}[{1}]", field, i));
}

void CheckModule(const LevelModule& module, const std::string& usedBy) {
    const std::string name = "the module '" + EntryName(module) + "'" + usedBy;
    if (module.segments.empty()) Fail("Level generation: " + name + " has no segments");
    for (size_t i = 0; i < module.segments.size(); ++i)
        if (!module.segments[i].segmentTemplate.IsSet())
            Fail(Engine::Text::Format("Level generation: segment {0} of {1} has no template", i, name));
    CheckIntervals(module.activeIntervals, "Level generation: activeIntervals of " + name);
}

void CheckPattern(const LevelPattern& pattern, const std::string& usedBy) {
    const std::string name = "the pattern '" + EntryName(pattern) + "'" + usedBy;
    long long total = 0;
    for (size_t i = 0; i < pattern.levelModules.size(); ++i) {
        const WeightedLevelModule& entry = pattern.levelModules[i];
        if (entry.weight < 0)
            Fail(Engine::Text::Format("Level generation: module {0} of {1} has the negative weight {2}", i,
                                      name, entry.weight));
        total += entry.weight;
        // A missing module is reported when the pattern is cleared and never chosen.
        if (entry.module) CheckModule(*entry.module, " (module " + std::to_string(i) + " of " + name + ")");
    }
    if (total == 0) Fail("Level generation: the weights of " + name + " are all 0: nothing could be chosen");
}

} // namespace

void CheckGeneration(const LevelGenerator& generator) {
    const std::string who = "the level generator '" + generator.gameObject()->Name() + "'";
    if (!generator.levelTemplate) Fail("Level generation: " + who + " has no level template");
    if (!generator.levelContainer) Fail("Level generation: " + who + " has no level container");
    if (generator.repeatTime < 0)
        Fail(Engine::Text::Format("Level generation: repeatTime of {0} is {1}: it cannot be negative", who,
                                  generator.repeatTime));
    if (generator.shouldRecreate) CheckIntervals(generator.levelsToKeep, "Level generation: levelsToKeep");

    const LevelTemplate& recipe = *generator.levelTemplate;
    std::set<const LevelGeneratorEntry*> seen;
    for (int row = 0; row < RowCount(recipe.templates); ++row)
        for (int column = 0; column < ColumnCount(recipe.templates); ++column) {
            const auto* cell = CellAt(recipe.templates, row, column);
            if (!cell || !*cell || !seen.insert(cell->Get()).second) continue;
            const std::string usedBy = Engine::Text::Format(
                " (row {0}, column {1} of the level template '{2}')", row, column, EntryName(recipe));
            if (const auto* module = dynamic_cast<const LevelModule*>(cell->Get()))
                CheckModule(*module, usedBy);
            if (const auto* pattern = dynamic_cast<const LevelPattern*>(cell->Get()))
                CheckPattern(*pattern, usedBy);
        }
}

void CheckRandomIntervals(const LevelGenerator& generator, int levelCount) {
    const std::string field = "Level generation: randomLevelIntervals";
    CheckIntervals(generator.randomLevelIntervals, field);
    for (size_t i = 0; i < generator.randomLevelIntervals.size(); ++i) {
        const LevelInterval& interval = generator.randomLevelIntervals[i];
        if (interval.end >= levelCount)
            Fail(Engine::Text::Format(
                "{0}[{1}] ({2} .. {3}) is out of range: the container will hold {4} levels", field, i,
                interval.start, interval.end, levelCount));
    }
}

} // namespace Tallowmere::LevelGeneration
