#include "framework/LevelGenerator/LevelTemplate.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::LevelGeneration {

void LevelTemplate::Reflect(Engine::TypeBuilder<LevelTemplate>& t) {
    t.Field("templates", &LevelTemplate::templates);
}

LevelTemplate::LevelTemplate() : templates(MakeGrid<Engine::Ref<LevelGeneratorEntry>>(5, 3)) {}

LevelGrid<Engine::TemplateRef<>> LevelTemplate::GetTemplateMatrix(int repeatTime) const {
    const int rows = RowCount(templates);
    const int columns = ColumnCount(templates);
    if (repeatTime <= 0) return MakeGrid<Engine::TemplateRef<>>(rows, 0);
    LevelGrid<Engine::TemplateRef<>> result = MakeGrid<Engine::TemplateRef<>>(rows, columns * repeatTime);

    for (int j = 0; j < rows; ++j)
        for (int k = 0; k < columns; ++k)
            if (const auto* cell = CellAt(templates, j, k); cell && *cell) (*cell)->ClearIndex();

    // Row by row within a repetition: this order decides which level receives which of a module's
    // ordered segments.
    for (int r = 0; r < repeatTime; ++r)
        for (int j = 0; j < rows; ++j)
            for (int k = 0; k < columns; ++k) {
                const auto* cell = CellAt(templates, j, k);
                if (!cell || !*cell) continue;
                const int level = k + r * columns;
                result[static_cast<size_t>(j)][static_cast<size_t>(level)] =
                    (*cell)->GetSegmentTemplate(level);
            }
    return result;
}

} // namespace Tallowmere::LevelGeneration
