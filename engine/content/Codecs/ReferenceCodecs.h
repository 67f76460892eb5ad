#pragma once
// The codec of Ref<T>: {"$ref": "localId"} for an object of the same file (a scene object stands for its
// first T component), "path.json" or "path.json#id" for a data asset, or null. A copy points at the copy
// of an object that was copied with it, and at the original otherwise.

#include "engine/content/Codecs/CodecMessages.h"
#include "engine/content/Codecs/RecordCodecs.h"
#include "engine/core/GameObject.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Tallowmere::Engine {

namespace Detail {

enum class RefRead { Null, Found, Failed };
RefRead ReadReference(const Json& j, ReadContext& ctx, Object*& found, std::string& shown);
void ReportWrongReference(ReadContext& ctx, const std::string& expected, const std::string& shown,
                          Object* found);
std::string ReferenceDescription(const std::string& typeName);

// The object a reference of type T takes from what an id names: the object itself when it is a T, the
// first T component of a named scene object, or the object of a named component (for GameObject).
template <class T>
T* PickReferenced(Object* found) {
    if (!found) return nullptr;
    if (T* t = dynamic_cast<T*>(found)) return t;
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(found)) return c->gameObject();
    } else if constexpr (std::is_same_v<T, Transform>) {
        if (auto* g = dynamic_cast<GameObject*>(found)) return g->transform();
        if (auto* c = dynamic_cast<Component*>(found)) return c->transform();
    } else {
        if (auto* g = dynamic_cast<GameObject*>(found)) return g->GetComponent<T>();
    }
    return nullptr;
}

template <class T>
T* RedirectedAs(T* original, CopyContext& ctx) {
    if (!original) return nullptr;
    Object* object = Detail::AsObject(original);
    Object* target = ctx.Redirect(object);
    if (target == object) return original;
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(target); // a copy has the original's dynamic type
    } else {
        return dynamic_cast<T*>(target);
    }
}

} // namespace Detail

template <class T>
struct Codec<Ref<T>> {
    static_assert(std::is_polymorphic_v<T>, "Ref<T> in content needs an object or interface type");
    static std::string Describe(const TypeRegistry& types) {
        return Detail::ReferenceDescription(Detail::TypeDisplayName(types, typeid(T)));
    }
    static bool Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        Object* found = nullptr;
        std::string shown;
        switch (Detail::ReadReference(j, ctx, found, shown)) {
        case Detail::RefRead::Null:
            v = nullptr;
            return true;
        case Detail::RefRead::Failed:
            return false;
        case Detail::RefRead::Found:
            break;
        }
        T* target = Detail::PickReferenced<T>(found);
        if (!target) {
            Detail::ReportWrongReference(ctx, Detail::TypeDisplayName(ctx.Types(), typeid(T)), shown, found);
            return false;
        }
        v = target;
        return true;
    }
    static void Write(const Ref<T>& v, Json& j, WriteContext& ctx) {
        T* target = v.Get();
        ctx.WriteReference(target ? Detail::AsObject(target) : nullptr, j);
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, CopyContext& ctx) {
        to = Detail::RedirectedAs<T>(from.Get(), ctx);
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
