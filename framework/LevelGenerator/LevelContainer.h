#pragma once

#include "framework/LevelGenerator/LevelGrid.h"

#include "engine/content/DataAsset.h"
#include "engine/content/TemplateRef.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

class ContainerEditorData;

// The generated levels: a grid of segment templates, rows (segment slots) x columns (levels), cells may
// be empty. A shared data asset that only generation changes (the authoring command saves it); the level
// generator reads a level's segments from it at run time. A new one is 5 x 3.
class LevelContainer final : public Engine::DataAsset {
public:
    LevelContainer();

    LevelGrid<Engine::TemplateRef<>> levelObjects;

    int LevelCount() const { return ColumnCount(levelObjects); }
    // The non-empty cells of column `levelIndex`, in row order, with no gaps. Throws std::out_of_range
    // naming the index when the container has no such level.
    std::vector<Engine::TemplateRef<>> GetLevelSegments(int levelIndex) const;

    // Authoring views: whether cells are drawn in their colours (shared by every container).
    static inline bool showColor = true;
    static void ToggleShowColor() { showColor = !showColor; }
    static std::string ShowColorButtonText() { return showColor ? "Hide Colors" : "Show Colors"; }
    static Engine::Color ShowColorButtonTint() {
        return showColor ? Engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    // The first ContainerEditorData below the content root, looked up once and kept; looked up again
    // while there is none (none found yet, or the library that held it is gone). Null when there is none.
    static ContainerEditorData* EditorData();

    static void Reflect(Engine::TypeBuilder<LevelContainer>& t);
};

} // namespace Tallowmere::LevelGeneration
