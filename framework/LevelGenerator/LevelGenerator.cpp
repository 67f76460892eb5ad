#include "framework/LevelGenerator/LevelGenerator.h"

#include "framework/LevelGenerator/GenerationCheck.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <exception>

namespace Tallowmere::LevelGeneration {

void LevelGenerator::Reflect(Engine::TypeBuilder<LevelGenerator>& t) {
    t.Field("levelTemplate", &LevelGenerator::levelTemplate);
    t.Field("levelContainer", &LevelGenerator::levelContainer);
    t.Field("randomLevelIntervals", &LevelGenerator::randomLevelIntervals);
    t.Field("shouldRecreate", &LevelGenerator::shouldRecreate);
    t.Field("levelsToKeep", &LevelGenerator::levelsToKeep);
    t.Field("repeatTime", &LevelGenerator::repeatTime);
    t.Method("GenerateList", &LevelGenerator::GenerateList);
}

namespace {

using Grid = LevelGrid<Engine::TemplateRef<>>;

// The largest, over all levels, of the index of the level's last non-empty row + 1.
int UsedHeight(const Grid& grid) {
    int height = 0;
    for (int row = 0; row < RowCount(grid); ++row)
        for (const Engine::TemplateRef<>& cell : grid[static_cast<size_t>(row)])
            if (cell.IsSet()) height = std::max(height, row + 1);
    return height;
}

// Copies the non-empty cells of `from`'s column `source` into `to`'s column `destination`, same rows.
void CopyLevel(const Grid& from, int source, Grid& to, int destination, bool withEmptyCells) {
    const int rows = std::min(RowCount(from), RowCount(to));
    for (int row = 0; row < rows; ++row) {
        const Engine::TemplateRef<>* cell = CellAt(from, row, source);
        if (!cell || (!withEmptyCells && !cell->IsSet())) continue;
        to[static_cast<size_t>(row)][static_cast<size_t>(destination)] = *cell;
    }
}

} // namespace

void LevelGenerator::GenerateList() {
    CheckGeneration(*this);
    const Grid& present = levelContainer->levelObjects;
    const Grid made = levelTemplate->GetTemplateMatrix(repeatTime);
    const int presentRows = RowCount(present);
    const int presentLevels = ColumnCount(present);
    const int madeRows = RowCount(made);
    const int madeLevels = ColumnCount(made);

    int rows = madeRows;
    if (madeRows < presentRows) rows = std::max(madeRows, UsedHeight(present));

    Grid next;
    if (shouldRecreate) {
        // Only the kept levels the container holds: the default 0 .. 10 on a container of three keeps
        // those three.
        std::vector<int> kept;
        for (const LevelInterval& interval : levelsToKeep)
            for (int level : interval.GetLevelIndexes())
                if (level < presentLevels) kept.push_back(level);
        const int keptCount = static_cast<int>(kept.size());
        next = MakeGrid<Engine::TemplateRef<>>(rows, keptCount + madeLevels);
        for (int d = 0; d < keptCount; ++d)
            CopyLevel(present, kept[static_cast<size_t>(d)], next, d, false);
        for (int k = 0; k < madeLevels; ++k)
            CopyLevel(made, k, next, keptCount + k, true);
    } else {
        next = MakeGrid<Engine::TemplateRef<>>(rows, presentLevels + madeLevels);
        for (int level = 0; level < presentLevels; ++level)
            CopyLevel(present, level, next, level, false);
        for (int k = 0; k < madeLevels; ++k)
            CopyLevel(made, k, next, presentLevels + k, true);
    }
    CheckRandomIntervals(*this, ColumnCount(next));
    levelContainer->levelObjects = std::move(next);
}

std::optional<int> LevelGenerator::RandomLevelIndex() const {
    int total = 0;
    for (const LevelInterval& interval : randomLevelIntervals)
        total += interval.Length();
    if (total <= 0) return std::nullopt;
    int r = Engine::Random::Range(0, total);
    for (const LevelInterval& interval : randomLevelIntervals) {
        if (interval.start + r <= interval.end) return interval.start + r;
        r -= interval.Length();
    }
    return std::nullopt;
}

std::optional<std::vector<Engine::TemplateRef<>>> LevelGenerator::GetLevel(int levelIndex) const {
    if (!levelContainer) {
        Engine::Log::Error("The level generator has no level container.", this);
        return std::nullopt;
    }
    int index = levelIndex;
    if (index >= levelContainer->LevelCount()) {
        std::optional<int> random = RandomLevelIndex();
        if (!random) {
            Engine::Log::Error("Random level could not be selected!", this);
            return std::nullopt;
        }
        index = *random;
    }
    // A negative index, or a random interval reaching past the container, names no level: reading it
    // would go outside the grid.
    if (index < 0 || index >= levelContainer->LevelCount()) {
        Engine::Log::Error(Engine::Text::Format("Level {0} is not in the level container ({1} levels).",
                                                index, levelContainer->LevelCount()),
                           this);
        return std::nullopt;
    }
    return levelContainer->GetLevelSegments(index);
}

void LevelGenerator::Start() {
    std::optional<std::vector<Engine::TemplateRef<>>> level = GetLevel(100);
    if (!level) return;
    Engine::Log::Info(Engine::Text::Format("{0} segment objects", level->size()), this);
    for (const Engine::TemplateRef<>& segment : *level) {
        // A template that cannot be loaded is named by its path; the log goes on with the next.
        std::string name = segment.Path();
        try {
            if (Engine::GameObject* object = segment.Resolve()) name = object->Name();
        } catch (const std::exception&) {
        }
        Engine::Log::Info(name, this);
    }
}

} // namespace Tallowmere::LevelGeneration
