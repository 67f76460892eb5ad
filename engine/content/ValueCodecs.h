#pragma once
// The value kinds content knows, one Codec<T> each:
//   bool, integers, float, double, std::string
//   enumerations by name (registered with TypeRegistry::RegisterEnum; Key is built in)
//   Vector2/3/4, Vector2Int/3Int: [x, y, z]      Quaternion: Euler degrees [x, y, z]
//   Color: [r, g, b(, a)] or "#RRGGBB(AA)"       LayerMask: ["Default", "Enemy"], a number, "Everything"
//   Curve: [{"time", "value", "inTangent", "outTangent"}] or [[time, value(, in, out)]]
//   std::vector<T>, std::array<T, N>: lists      std::map / std::unordered_map<std::string, T>,
//   std::vector<std::pair<std::string, T>>: dictionaries keyed by string (the last keeps file order)
//   registered records embedded by value: {"field": value, ...}
//   std::unique_ptr<T> / std::shared_ptr<T> of a registered type: owned values, {"$type": "Derived", ...}
//   Ref<T>: {"$ref": "localId"} for an object of the same file, "path.json(#id)" for a data asset, null
//   TemplateRef<T>: "path.json" for a template file, {"$ref": "localId"} for a scene object
//   EventList<...>: a list of calls (EventCall.h)        IdentityKey: drawn afresh for every copy
//
// Each kind has its Codec<T> in engine/content/Codecs/ (records and enumerations, scalars, containers,
// owned values, references, templates, event calls, tags and layers); this header brings them all, and
// ValueTypeOf<T>(), the value type a field of type T uses. Other libraries add codecs for their own value
// kinds beside their headers (RenderCodecs.h, PhysicsCodecs.h, ...).

#include "engine/content/Codecs/ContainerCodecs.h"
#include "engine/content/Codecs/EventCallCodecs.h"
#include "engine/content/Codecs/OwnedCodecs.h"
#include "engine/content/Codecs/RecordCodecs.h"
#include "engine/content/Codecs/ReferenceCodecs.h"
#include "engine/content/Codecs/ScalarCodecs.h"
#include "engine/content/Codecs/TagAndLayerCodecs.h"
#include "engine/content/Codecs/TemplateCodecs.h"
#include "engine/content/ValueType.h"

#include <vector>

namespace Tallowmere::Engine {

// The value type of each C++ type, made once.
template <class T>
const ValueType& ValueTypeOf() {
    // Built on first use, once per T, and kept until the program ends, so the returned reference
    // can be stored. The lambdas cast void* back without a check: the address must be that of a T
    // exactly, not of a base or derived object. Initializers are matched to the members of
    // ValueType by position, so their order has to follow its declaration.
    static const ValueType type{
        [](const TypeRegistry& types) { return Codec<T>::Describe(types); },
        [](const Json& j, void* v, ReadContext& ctx) { return Codec<T>::Read(j, *static_cast<T*>(v), ctx); },
        [](const void* v, Json& j, WriteContext& ctx) { Codec<T>::Write(*static_cast<const T*>(v), j, ctx); },
        [](const void* from, void* to, CopyContext& ctx) {
            Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), ctx);
        },
        [](std::vector<TypeNeed>& out) { Codec<T>::Needs(out); },
    };
    return type;
}

} // namespace Tallowmere::Engine
