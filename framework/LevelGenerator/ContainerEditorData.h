#pragma once

#include "framework/LevelGenerator/SegmentEditorData.h"
#include "framework/LevelGenerator/SerializableDictionary.h"

#include "engine/content/DataAsset.h"
#include "engine/content/TemplateRef.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::LevelGeneration {

// Authoring support for level containers: the colour each segment template is drawn in. A shared data
// asset; the first one found below the content root serves every container (LevelContainer::EditorData).
class ContainerEditorData final : public Engine::DataAsset {
public:
    using SegmentDictionary = SerializableDictionary<Engine::TemplateRef<>, SegmentEditorData>;

    SegmentDictionary segmentEditorDict;

    bool HasDataFor(const Engine::TemplateRef<>& segment) const {
        return segmentEditorDict.ContainsKey(segment);
    }
    // Inserts or replaces.
    void AddDataFor(const Engine::TemplateRef<>& segment, const SegmentEditorData& data) {
        segmentEditorDict.Set(segment, data);
    }
    // Throws std::out_of_range for a segment without data.
    const SegmentEditorData& GetDataFor(const Engine::TemplateRef<>& segment) const {
        return segmentEditorDict.At(segment);
    }
    // Marks the asset changed for an editor; nothing at run time.
    void SetAsDirty() {}

    static void Reflect(Engine::TypeBuilder<ContainerEditorData>& t);
};

} // namespace Tallowmere::LevelGeneration
