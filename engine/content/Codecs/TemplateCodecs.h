#pragma once
// The codec of TemplateRef<T>: "path.json" for a template file (whose root must have a T), or
// {"$ref": id} for a scene object of the same file, or null.

#include "engine/content/Codecs/CodecMessages.h"
#include "engine/content/Codecs/RecordCodecs.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/GameObject.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Tallowmere::Engine {

namespace Detail {

bool ReadTemplate(const Json& j, TemplateSource& out, const std::string& rootType, ReadContext& ctx);
void WriteTemplate(const TemplateSource& t, Json& j, WriteContext& ctx);
void CopyTemplate(const TemplateSource& from, TemplateSource& to, CopyContext& ctx);

} // namespace Detail

template <class T>
struct Codec<TemplateRef<T>> {
    static std::string Describe(const TypeRegistry&) {
        return "a template: a path to a template file, or {\"$ref\": id} for an object of this file";
    }
    static bool Read(const Json& j, TemplateRef<T>& v, ReadContext& ctx) {
        std::string root;
        if constexpr (!std::is_same_v<T, GameObject>) root = Detail::TypeDisplayName(ctx.Types(), typeid(T));
        return Detail::ReadTemplate(j, v, root, ctx);
    }
    static void Write(const TemplateRef<T>& v, Json& j, WriteContext& ctx) {
        Detail::WriteTemplate(v, j, ctx);
    }
    static void Copy(const TemplateRef<T>& from, TemplateRef<T>& to, CopyContext& ctx) {
        Detail::CopyTemplate(from, to, ctx);
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
