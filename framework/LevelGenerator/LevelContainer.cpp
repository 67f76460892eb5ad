#include "framework/LevelGenerator/LevelContainer.h"

#include "framework/LevelGenerator/ContainerEditorData.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/TextFormat.h"

#include <stdexcept>

namespace Tallowmere::LevelGeneration {

void LevelContainer::Reflect(Engine::TypeBuilder<LevelContainer>& t) {
    t.Field("levelObjects", &LevelContainer::levelObjects);
}

LevelContainer::LevelContainer() : levelObjects(MakeGrid<Engine::TemplateRef<>>(5, 3)) {}

std::vector<Engine::TemplateRef<>> LevelContainer::GetLevelSegments(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= LevelCount())
        throw std::out_of_range(Engine::Text::Format(
            "Level {0} is not in the level container '{1}' ({2} levels)", levelIndex, Name(), LevelCount()));
    std::vector<Engine::TemplateRef<>> segments;
    for (int row = 0; row < RowCount(levelObjects); ++row)
        if (const auto* cell = CellAt(levelObjects, row, levelIndex); cell && cell->IsSet())
            segments.push_back(*cell);
    return segments;
}

ContainerEditorData* LevelContainer::EditorData() {
    static Engine::Ref<ContainerEditorData> found;
    if (!found) {
        std::vector<ContainerEditorData*> all = Engine::LoadAllAssets<ContainerEditorData>("");
        if (!all.empty()) found = all.front();
    }
    return found.Get();
}

} // namespace Tallowmere::LevelGeneration
