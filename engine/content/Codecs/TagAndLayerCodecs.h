#pragma once
// Values named by the project's settings (project.json): a tag (a string field marked AsTag), a list of
// tags, a layer (an int field marked AsLayer: a layer name or a number from 0 to 31), and the codec of a
// LayerMask (["Default", "Enemy"], a bit mask, "Everything" or "Nothing").

#include "engine/content/Codecs/RecordCodecs.h"
#include "engine/core/MathTypes.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {

namespace Detail {

// The value types TypeBuilder gives fields marked AsTag and AsLayer.
const ValueType& TagValueType();
const ValueType& TagListValueType();
const ValueType& LayerValueType();

bool ReadLayerMask(const Json& j, LayerMask& out, ReadContext& ctx);
void WriteLayerMask(const LayerMask& m, Json& j, WriteContext& ctx);

} // namespace Detail

template <>
struct Codec<LayerMask> {
    static std::string Describe(const TypeRegistry&) { return "a list of layer names"; }
    static bool Read(const Json& j, LayerMask& v, ReadContext& ctx) {
        return Detail::ReadLayerMask(j, v, ctx);
    }
    static void Write(const LayerMask& v, Json& j, WriteContext& ctx) { Detail::WriteLayerMask(v, j, ctx); }
    static void Copy(const LayerMask& from, LayerMask& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
