#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

// One cell of a level template: something that hands out a segment template for a level. A shared data
// asset; the kinds are LevelModule (segments handed out in order, then at random) and LevelPattern (a
// weighted choice among modules). Entries keep hand-out state between calls, which ClearIndex restarts;
// every template-matrix build clears them first.
class LevelGeneratorEntry : public Engine::DataAsset {
public:
    // The colour an authoring view draws the entry's cells in.
    Engine::Color guiColor{1.0f, 1.0f, 1.0f, 1.0f};

    virtual Engine::Color GUIColor() const { return guiColor; }
    virtual void SetGUIColor(const Engine::Color& color) { guiColor = color; }
    // The segment template for the level `levelIndex`; an empty reference for none.
    virtual Engine::TemplateRef<> GetSegmentTemplate(int levelIndex) = 0;
    // Restarts the hand-out.
    virtual void ClearIndex() = 0;
    // The colour of the entry's kind in an authoring view.
    virtual Engine::Color GetTypeColor() const = 0;

    static void Reflect(Engine::TypeBuilder<LevelGeneratorEntry>& t);

protected:
    LevelGeneratorEntry() = default;
};

} // namespace Tallowmere::LevelGeneration
