#pragma once
// The codecs of owned values: std::unique_ptr<T> and std::shared_ptr<T> of a registered type, read as
// {"$type": "Derived", "field": value, ...} ("$type" may be left out for T itself) or null. Reading into
// a present value of the same type overrides only the fields named; a copy is a deep copy.

#include "engine/content/Codecs/CodecMessages.h"
#include "engine/content/Codecs/RecordCodecs.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Tallowmere::Engine {

namespace Detail {

// Owned values. `current` is the present object's most-derived address (or null) and `currentType` its
// dynamic type. On success `result` is the object to keep as a pointer to `base`: the present one (merged)
// or, when `created`, a new one that the caller takes over.
bool ReadOwned(const Json& j, std::type_index base, void* current, const std::type_info* currentType,
               void*& result, bool& created, ReadContext& ctx);
// A deep copy as a pointer to `base`, or null when the type cannot be created.
void* CloneOwned(std::type_index base, const void* object, const std::type_info& dynamicType,
                 CopyContext& ctx);
void WriteOwned(const void* object, const std::type_info& dynamicType, Json& j, WriteContext& ctx);

template <class T>
void* MostDerived(T* p) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<void*>(p);
    } else {
        return p;
    }
}
template <class T>
const std::type_info& DynamicType(const T& v) {
    if constexpr (std::is_polymorphic_v<T>) {
        return typeid(v);
    } else {
        return typeid(T);
    }
}

} // namespace Detail

template <class Pointer, class T>
struct OwnedCodec {
    static std::string Describe(const TypeRegistry& types) {
        return "an object of type " + Detail::TypeDisplayName(types, typeid(T)) +
               " (or a derived one named by \"$type\")";
    }
    static bool Read(const Json& j, Pointer& v, ReadContext& ctx) {
        if (JsonAccess::IsNull(j)) {
            v.reset();
            return true;
        }
        void* result = nullptr;
        bool created = false;
        void* current = v ? Detail::MostDerived(v.get()) : nullptr;
        const std::type_info* currentType = v ? &Detail::DynamicType(*v) : nullptr;
        if (!Detail::ReadOwned(j, typeid(T), current, currentType, result, created, ctx)) return false;
        if (created) v.reset(static_cast<T*>(result));
        return true;
    }
    static void Write(const Pointer& v, Json& j, WriteContext& ctx) {
        if (!v) {
            JsonAccess::SetNull(j);
            return;
        }
        Detail::WriteOwned(Detail::MostDerived(v.get()), Detail::DynamicType(*v), j, ctx);
    }
    static void Copy(const Pointer& from, Pointer& to, CopyContext& ctx) {
        if (!from) {
            to.reset();
            return;
        }
        to.reset(static_cast<T*>(
            Detail::CloneOwned(typeid(T), Detail::MostDerived(from.get()), Detail::DynamicType(*from), ctx)));
    }
    static void Needs(std::vector<TypeNeed>& out) { out.push_back({typeid(T), false}); }
};
template <class T>
struct Codec<std::unique_ptr<T>> : OwnedCodec<std::unique_ptr<T>, T> {
    static_assert(!std::is_polymorphic_v<T> || std::has_virtual_destructor_v<T>,
                  "an owned polymorphic value needs a virtual destructor");
};
template <class T>
struct Codec<std::shared_ptr<T>> : OwnedCodec<std::shared_ptr<T>, T> {
    static_assert(!std::is_polymorphic_v<T> || std::has_virtual_destructor_v<T>,
                  "an owned polymorphic value needs a virtual destructor");
};

} // namespace Tallowmere::Engine
