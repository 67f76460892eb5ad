#include "framework/LevelGenerator/SerializableDictionary.h"

#include "framework/LevelGenerator/SegmentEditorData.h"

#include "engine/content/TemplateRef.h"
#include "engine/content/TypeBuilder.h"

namespace Tallowmere::LevelGeneration {

template <class K, class V>
void SerializableDictionary<K, V>::Reflect(Engine::TypeBuilder<SerializableDictionary>& t) {
    t.Field("keys", &SerializableDictionary::keys);
    t.Field("values", &SerializableDictionary::values);
}

template void SerializableDictionary<Engine::TemplateRef<>, SegmentEditorData>::Reflect(
    Engine::TypeBuilder<SerializableDictionary<Engine::TemplateRef<>, SegmentEditorData>>& t);

} // namespace Tallowmere::LevelGeneration
