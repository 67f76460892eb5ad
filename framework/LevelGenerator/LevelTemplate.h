#pragma once

#include "framework/LevelGenerator/LevelGeneratorEntry.h"
#include "framework/LevelGenerator/LevelGrid.h"

#include "engine/content/DataAsset.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

// The recipe of a run of levels: each column is one level, each row one segment slot of it, and a cell
// names the entry (module or pattern) that hands out the segment for that slot; cells may be empty. A
// shared data asset, read by the level generator when it builds its container. A new one is 5 x 3.
class LevelTemplate final : public Engine::DataAsset {
public:
    LevelTemplate();

    LevelGrid<Engine::Ref<LevelGeneratorEntry>> templates;

    // A new grid of segment templates, rows x (columns x repeatTime): every entry is cleared first (once
    // per cell that names it), then asked row by row within each repetition, the level index being the
    // result column. Entries are not cleared between repetitions, so an ordered hand-out goes on across
    // them. Empty when repeatTime is 0 or less.
    LevelGrid<Engine::TemplateRef<>> GetTemplateMatrix(int repeatTime) const;

    // Authoring views: whether cells are drawn in their entries' colours (shared by every template).
    static inline bool showColor = true;
    static void ToggleShowColor() { showColor = !showColor; }
    // The toggle button's text and tint.
    static std::string ShowColorButtonText() { return showColor ? "Hide Colors" : "Show Colors"; }
    static Engine::Color ShowColorButtonTint() {
        return showColor ? Engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }

    static void Reflect(Engine::TypeBuilder<LevelTemplate>& t);
};

} // namespace Tallowmere::LevelGeneration
