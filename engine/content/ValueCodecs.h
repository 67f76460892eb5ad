/*
 * Turns C++ values into JSON and back, and copies them, through one static interface that the
 * compiler selects by type. Containers call the codec of their element type, so nested types work
 * by recursion, while leaf codecs pass the work to Detail functions that do not depend on T.
 * ValueTypeOf closes the chain: it wraps a codec in callables over void*, so code that knows a
 * field only by address can use it. Reading returns false on failure, and the list and dictionary
 * codecs then leave their target as it was. Context objects travel down the recursion with the
 * index or key of the element being handled.
 */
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

#include "engine/content/CopyContext.h"
#include "engine/content/EventList.h"
#include "engine/content/IdentityKey.h"
#include "engine/content/JsonAccess.h"
#include "engine/content/ReadContext.h"
#include "engine/content/TemplateRef.h"
#include "engine/content/ValueType.h"
#include "engine/content/WriteContext.h"
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {

namespace Detail {

// --- Non-template parts of the codecs (ValueCodecs.cpp) ---
std::string TypeDisplayName(const TypeRegistry& types, std::type_index type);
std::string DescribeRecord(const TypeRegistry& types, std::type_index type);
std::string DescribeEnum(const TypeRegistry& types, std::type_index type);

bool ReadBool(const Json& j, bool& out, ReadContext& ctx);
// Codec<T> passes the limits of its own type as min and max and narrows the result afterwards, so
// a number let through outside them would be cut without notice.
bool ReadInteger(const Json& j, int64_t& out, int64_t min, int64_t max, ReadContext& ctx);
// The limit is the largest finite value of the destination type. A float codec passes about
// 3.4e38: 1e39 fits the double used here, but converting it to float would be undefined.
bool ReadFloating(const Json& j, double& out, double limit, ReadContext& ctx);
bool ReadString(const Json& j, std::string& out, ReadContext& ctx);
// `out` must have room for `count` values; VectorCodec passes a local array of exactly that size.
bool ReadFloats(const Json& j, float* out, int count, const char* what, ReadContext& ctx);
bool ReadInts(const Json& j, int* out, int count, const char* what, ReadContext& ctx);
bool ReadQuaternion(const Json& j, Quaternion& out, ReadContext& ctx);
bool ReadColor(const Json& j, Color& out, ReadContext& ctx);
bool ReadLayerMask(const Json& j, LayerMask& out, ReadContext& ctx);
bool ReadCurve(const Json& j, Curve& out, ReadContext& ctx);
bool ReadIdentityKey(const Json& j, IdentityKey& out, ReadContext& ctx);
bool ReadEnum(const Json& j, std::type_index type, int64_t& out, ReadContext& ctx);

void WriteFloats(const float* values, int count, Json& j);
void WriteInts(const int* values, int count, Json& j);
void WriteQuaternion(const Quaternion& q, Json& j);
void WriteColor(const Color& c, Json& j);
void WriteLayerMask(const LayerMask& m, Json& j, WriteContext& ctx);
void WriteCurve(const Curve& c, Json& j);
void WriteEnum(int64_t value, std::type_index type, Json& j, WriteContext& ctx);

// Records: false when the type is not registered (reported while reading).
bool ReadRecord(const Json& j, std::type_index type, void* record, ReadContext& ctx);
void WriteRecord(const void* record, std::type_index type, Json& j, WriteContext& ctx);
bool CopyRecord(const void* from, void* to, std::type_index type, CopyContext& ctx);

// Owned values. `current` is the present object's most-derived address (or null) and `currentType` its
// dynamic type. On success `result` is the object to keep as a pointer to `base`: the present one (merged)
// or, when `created`, a new one that the caller takes over.
bool ReadOwned(const Json& j, std::type_index base, void* current, const std::type_info* currentType,
               void*& result, bool& created, ReadContext& ctx);
// A deep copy as a pointer to `base`, or null when the type cannot be created.
void* CloneOwned(std::type_index base, const void* object, const std::type_info& dynamicType,
                 CopyContext& ctx);
// The address must be that of the complete object and the type its dynamic type, as MostDerived
// and DynamicType give them for the same object; a base address paired with a derived type would
// put fields at wrong offsets.
void WriteOwned(const void* object, const std::type_info& dynamicType, Json& j, WriteContext& ctx);

// References.
enum class RefRead { Null, Found, Failed };
// Callers may use `found` only after Found. Whether that object suits the wanted type is not
// settled here, since no type is passed in; Codec<Ref<T>> checks it and hands `shown` on to the
// error report.
RefRead ReadReference(const Json& j, ReadContext& ctx, Object*& found, std::string& shown);
void ReportWrongReference(ReadContext& ctx, const std::string& expected, const std::string& shown,
                          Object* found);
std::string ReferenceDescription(const std::string& typeName);

// Event lists and templates.
bool ReadEventCalls(const Json& j, ArgumentKind raised, std::vector<EventCall>& out, ReadContext& ctx);
void WriteEventCalls(const std::vector<EventCall>& calls, Json& j, WriteContext& ctx);
void CopyEventCalls(const std::vector<EventCall>& from, std::vector<EventCall>& to, CopyContext& ctx);
bool ReadTemplate(const Json& j, TemplateSource& out, const std::string& rootType, ReadContext& ctx);
void WriteTemplate(const TemplateSource& t, Json& j, WriteContext& ctx);
void CopyTemplate(const TemplateSource& from, TemplateSource& to, CopyContext& ctx);

// Gives the start of the complete object, which can differ from p under multiple inheritance: if a
// B part lies 8 bytes into a D, a B* yields the address 8 bytes lower. A non-polymorphic T has no
// runtime type to consult, so p is returned as it is. Null stays null.
template <class T>
void* MostDerived(T* p) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<void*>(p);
    } else {
        return p;
    }
}
// Counterpart of MostDerived: the two take the same branch for a given T, so the address and the
// type they return describe the same object. Keep them in step.
template <class T>
const std::type_info& DynamicType(const T& v) {
    if constexpr (std::is_polymorphic_v<T>) {
        return typeid(v);
    } else {
        return typeid(T);
    }
}

// The object a reference of type T takes from what an id names: the object itself when it is a T, the
// first T component of a named scene object, or the object of a named component (for GameObject).
template <class T>
T* PickReferenced(Object* found) {
    if (!found) return nullptr;
    // Tried first, so an object that already is a T is never replaced by a related one. The cast
    // starts from Object and also reaches an interface T that does not derive from Object.
    if (T* t = dynamic_cast<T*>(found)) return t;
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(found)) return c->gameObject();
    } else if constexpr (std::is_same_v<T, Transform>) {
        if (auto* g = dynamic_cast<GameObject*>(found)) return g->transform();
        if (auto* c = dynamic_cast<Component*>(found)) return c->transform();
    } else {
        // Only a GameObject is searched for components. A named component of another type gives
        // null, even when its GameObject also owns a T, and the caller then reports a wrong
        // reference.
        if (auto* g = dynamic_cast<GameObject*>(found)) return g->GetComponent<T>();
    }
    return nullptr;
}

// Decides where a reference points after a copy. If A refers to B and the context redirects B to
// its copy B2, the copy of A refers to B2; an object that Redirect returns unchanged stays shared
// with the original.
template <class T>
T* RedirectedAs(T* original, CopyContext& ctx) {
    if (!original) return nullptr;
    // Redirect works on Object pointers, while T may be an interface, so the pointer is converted
    // before the lookup and converted back after it.
    Object* object = Detail::AsObject(original);
    Object* target = ctx.Redirect(object);
    if (target == object) return original;
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(target); // a copy has the original's dynamic type
    } else {
        // An interface T has no inheritance path from Object that static_cast could follow, so the
        // cast has to go through the runtime type.
        return dynamic_cast<T*>(target);
    }
}

} // namespace Detail

// --- Codecs ---------------------------------------------------------------------------------------------

// Records (registered structs embedded by value) and enumerations (registered, by name).
template <class T, class Enable = void>
struct Codec {
    // A type without a specialization of its own lands in this primary template. A raw pointer
    // such as int* is neither class nor enum and stops here with a readable message instead of
    // failing deep inside Detail.
    static_assert(std::is_class_v<T> || std::is_enum_v<T>, "this type cannot be a content value");
    static_assert(!std::is_base_of_v<Object, T>, "engine objects are referenced with Ref<T>, not embedded");

    static std::string Describe(const TypeRegistry& types) {
        if constexpr (std::is_enum_v<T>) {
            return Detail::DescribeEnum(types, typeid(T));
        } else {
            return Detail::DescribeRecord(types, typeid(T));
        }
    }
    static bool Read(const Json& j, T& value, ReadContext& ctx) {
        if constexpr (std::is_enum_v<T>) {
            // Enumerations pass through int64_t so that one non-template function serves them all;
            // `value` is assigned only after the name was accepted.
            int64_t raw = 0;
            if (!Detail::ReadEnum(j, typeid(T), raw, ctx)) return false;
            value = static_cast<T>(raw);
            return true;
        } else {
            // The live record is handed over, not a temporary, so after a false result a caller
            // cannot assume that its fields are as they were. The list and dictionary codecs get
            // their all-or-nothing result by reading into a local container.
            return Detail::ReadRecord(j, typeid(T), &value, ctx);
        }
    }
    static void Write(const T& value, Json& j, WriteContext& ctx) {
        if constexpr (std::is_enum_v<T>) {
            Detail::WriteEnum(static_cast<int64_t>(value), typeid(T), j, ctx);
        } else {
            Detail::WriteRecord(&value, typeid(T), j, ctx);
        }
    }
    static void Copy(const T& from, T& to, CopyContext& ctx) {
        if constexpr (std::is_enum_v<T>) {
            to = from;
        } else {
            // An unregistered record has no field list to copy by, so it falls back to plain
            // assignment. The inner check keeps move-only records, for instance one holding a
            // unique_ptr, compiling; if such a type is unregistered, `to` stays unchanged.
            if (!Detail::CopyRecord(&from, &to, typeid(T), ctx)) {
                if constexpr (std::is_copy_assignable_v<T>) to = from;
            }
        }
    }
    // Names the registered types a value depends on; the flag is true for an enumeration and false
    // for a record. Leaf codecs add nothing and containers forward to their element, so a vector
    // of vectors of a record reports just that record. A type can be added more than once.
    static void Needs(std::vector<TypeNeed>& out) { out.push_back({typeid(T), std::is_enum_v<T>}); }
};

template <>
struct Codec<bool> {
    static std::string Describe(const TypeRegistry&) { return "true or false"; }
    static bool Read(const Json& j, bool& v, ReadContext& ctx) { return Detail::ReadBool(j, v, ctx); }
    static void Write(const bool& v, Json& j, WriteContext&) { JsonAccess::SetBool(j, v); }
    static void Copy(const bool& from, bool& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr int64_t Min = static_cast<int64_t>(std::numeric_limits<T>::min());
    // JSON integers are handled as int64_t, so the upper bound is capped there: uint8_t gives 255,
    // while uint64_t gives 9223372036854775807 rather than its own maximum. The comparison is made
    // unsigned because the maximum of uint64_t does not fit int64_t.
    static constexpr int64_t Max = std::numeric_limits<T>::max() > static_cast<uint64_t>(INT64_MAX)
                                       ? INT64_MAX
                                       : static_cast<int64_t>(std::numeric_limits<T>::max());
    static std::string Describe(const TypeRegistry&) {
        return "a whole number from " + std::to_string(Min) + " to " + std::to_string(Max);
    }
    static bool Read(const Json& j, T& v, ReadContext& ctx) {
        int64_t raw = 0;
        if (!Detail::ReadInteger(j, raw, Min, Max, ctx)) return false;
        // This cast relies on the bounds given to ReadInteger. Without them, 200 read into an
        // int8_t would wrap to -56.
        v = static_cast<T>(raw);
        return true;
    }
    static void Write(const T& v, Json& j, WriteContext&) { JsonAccess::SetInt(j, static_cast<int64_t>(v)); }
    static void Copy(const T& from, T& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string Describe(const TypeRegistry&) { return "a number"; }
    static bool Read(const Json& j, T& v, ReadContext& ctx) {
        // Read at double precision whatever T is, then rounded once to T.
        double raw = 0;
        if (!Detail::ReadFloating(j, raw, static_cast<double>(std::numeric_limits<T>::max()), ctx))
            return false;
        v = static_cast<T>(raw);
        return true;
    }
    static void Write(const T& v, Json& j, WriteContext&) {
        // Widening a float to double is exact, so the double passed on converts back to the same
        // float.
        JsonAccess::SetDouble(j, static_cast<double>(v));
    }
    static void Copy(const T& from, T& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

template <>
struct Codec<std::string> {
    static std::string Describe(const TypeRegistry&) { return "a string"; }
    static bool Read(const Json& j, std::string& v, ReadContext& ctx) {
        return Detail::ReadString(j, v, ctx);
    }
    static void Write(const std::string& v, Json& j, WriteContext&) { JsonAccess::SetString(j, v); }
    static void Copy(const std::string& from, std::string& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

// Fixed-size vectors of floats or ints.
template <class V, class Scalar, int N>
struct VectorCodec {
    static std::string Describe(const TypeRegistry&) {
        return std::string("a list of ") + std::to_string(N) +
               (std::is_same_v<Scalar, float> ? " numbers" : " whole numbers");
    }
    static bool Read(const Json& j, V& v, ReadContext& ctx) {
        // Components go through a plain array, so the Detail functions need to know no vector
        // type; V only has to offer operator[] for 0 to N-1. The array also keeps `v` unchanged
        // when reading fails.
        Scalar values[N];
        bool ok;
        // Any Scalar other than float takes the int branch, so this template serves float and int
        // only; a double would not compile against the int* parameter.
        if constexpr (std::is_same_v<Scalar, float>) {
            ok = Detail::ReadFloats(j, values, N, nullptr, ctx);
        } else {
            ok = Detail::ReadInts(j, values, N, nullptr, ctx);
        }
        if (!ok) return false;
        for (int i = 0; i < N; ++i)
            v[i] = values[i];
        return true;
    }
    static void Write(const V& v, Json& j, WriteContext&) {
        Scalar values[N];
        for (int i = 0; i < N; ++i)
            values[i] = v[i];
        if constexpr (std::is_same_v<Scalar, float>) {
            Detail::WriteFloats(values, N, j);
        } else {
            Detail::WriteInts(values, N, j);
        }
    }
    static void Copy(const V& from, V& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};
template <>
struct Codec<Vector2> : VectorCodec<Vector2, float, 2> {};
template <>
struct Codec<Vector3> : VectorCodec<Vector3, float, 3> {};
template <>
struct Codec<Vector4> : VectorCodec<Vector4, float, 4> {};
template <>
struct Codec<Vector2Int> : VectorCodec<Vector2Int, int, 2> {};
template <>
struct Codec<Vector3Int> : VectorCodec<Vector3Int, int, 3> {};

template <>
struct Codec<Quaternion> {
    static std::string Describe(const TypeRegistry&) { return "Euler angles in degrees [x, y, z]"; }
    static bool Read(const Json& j, Quaternion& v, ReadContext& ctx) {
        return Detail::ReadQuaternion(j, v, ctx);
    }
    static void Write(const Quaternion& v, Json& j, WriteContext&) { Detail::WriteQuaternion(v, j); }
    // Assigns the components directly, which avoids the conversion to Euler angles and back, with
    // its rounding, that a write followed by a read goes through.
    static void Copy(const Quaternion& from, Quaternion& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

template <>
struct Codec<Color> {
    static std::string Describe(const TypeRegistry&) { return "a colour [r, g, b, a] or \"#RRGGBBAA\""; }
    static bool Read(const Json& j, Color& v, ReadContext& ctx) { return Detail::ReadColor(j, v, ctx); }
    static void Write(const Color& v, Json& j, WriteContext&) { Detail::WriteColor(v, j); }
    static void Copy(const Color& from, Color& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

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

template <>
struct Codec<Curve> {
    static std::string Describe(const TypeRegistry&) { return "a curve (a list of keys)"; }
    static bool Read(const Json& j, Curve& v, ReadContext& ctx) { return Detail::ReadCurve(j, v, ctx); }
    static void Write(const Curve& v, Json& j, WriteContext&) { Detail::WriteCurve(v, j); }
    static void Copy(const Curve& from, Curve& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

template <>
struct Codec<IdentityKey> {
    static std::string Describe(const TypeRegistry&) { return "an identity key (32 hexadecimal digits)"; }
    static bool Read(const Json& j, IdentityKey& v, ReadContext& ctx) {
        return Detail::ReadIdentityKey(j, v, ctx);
    }
    // Writing keeps the key, in contrast to Copy: a saved object retains its identity, while a
    // duplicate gets a new one.
    static void Write(const IdentityKey& v, Json& j, WriteContext&) {
        JsonAccess::SetString(j, v.ToString());
    }
    // Never copied: every copy has its own.
    static void Copy(const IdentityKey&, IdentityKey& to, CopyContext&) { to = IdentityKey::Generate(); }
    static void Needs(std::vector<TypeNeed>&) {}
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string Describe(const TypeRegistry& types) {
        // Descriptions nest like the types do: a vector of vectors of float reads "a list of a
        // list of a number".
        return "a list of " + Codec<T>::Describe(types);
    }
    static bool Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
        if (!JsonAccess::IsArray(j)) return ctx.Expected(Describe(ctx.Types()), j);
        const size_t n = JsonAccess::SizeOf(j);
        // Elements start default-constructed, not from what `v` holds, so a list is replaced as a
        // whole and never merged. In a list of owned pointers, each element is therefore read with
        // no present object. T must be default-constructible.
        std::vector<T> items(n);
        // A bad element does not end the loop. If elements 1 and 3 of four fail, all four are
        // still read, so both problems can be reported in one pass, and `v` keeps its old
        // contents.
        bool ok = true;
        for (size_t i = 0; i < n; ++i) {
            // Lives until the end of the iteration, so anything the element reports is reported
            // while index i is in scope.
            ReadScope scope(ctx, i);
            if constexpr (std::is_same_v<T, bool>) {
                // std::vector<bool> packs its elements and returns a proxy from operator[], which
                // cannot bind to the bool& that Read takes; hence the local variable.
                bool b = false;
                if (Codec<bool>::Read(JsonAccess::ElementAt(j, i), b, ctx)) {
                    items[i] = b;
                } else {
                    ok = false;
                }
            } else {
                if (!Codec<T>::Read(JsonAccess::ElementAt(j, i), items[i], ctx)) ok = false;
            }
        }
        if (ok) v = std::move(items);
        return ok;
    }
    static void Write(const std::vector<T>& v, Json& j, WriteContext& ctx) {
        // Done before the loop so that an empty vector is written as an empty array.
        JsonAccess::MakeArray(j);
        for (size_t i = 0; i < v.size(); ++i) {
            // Push and Pop are paired by hand here, so do not add a return or continue between
            // them: later elements would be written under a stale index.
            ctx.Push(i);
            if constexpr (std::is_same_v<T, bool>) {
                JsonAccess::SetBool(JsonAccess::Append(j), v[i]);
            } else {
                Codec<T>::Write(v[i], JsonAccess::Append(j), ctx);
            }
            ctx.Pop();
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, CopyContext& ctx) {
        // Clearing first makes resize build fresh elements, so the element's Copy does not meet
        // old contents. It also means that `from` and `to` must be different vectors, or the
        // source would be emptied before its size is read.
        to.clear();
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                to[i] = static_cast<bool>(from[i]);
            } else {
                Codec<T>::Copy(from[i], to[i], ctx);
            }
        }
    }
    static void Needs(std::vector<TypeNeed>& out) { Codec<T>::Needs(out); }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static std::string Describe(const TypeRegistry& types) {
        return "a list of " + std::to_string(N) + " values, each " + Codec<T>::Describe(types);
    }
    static bool Read(const Json& j, std::array<T, N>& v, ReadContext& ctx) {
        // The length must match exactly: an array of 3 refuses lists of 2 and of 4, where a vector
        // would take either. The kind is tested first, so the size is only asked of an array.
        if (!JsonAccess::IsArray(j) || JsonAccess::SizeOf(j) != N)
            return ctx.Expected(Describe(ctx.Types()), j);
        std::array<T, N> items{};
        bool ok = true;
        for (size_t i = 0; i < N; ++i) {
            ReadScope scope(ctx, i);
            if (!Codec<T>::Read(JsonAccess::ElementAt(j, i), items[i], ctx)) ok = false;
        }
        if (ok) v = std::move(items);
        return ok;
    }
    static void Write(const std::array<T, N>& v, Json& j, WriteContext& ctx) {
        JsonAccess::MakeArray(j);
        for (size_t i = 0; i < N; ++i) {
            ctx.Push(i);
            Codec<T>::Write(v[i], JsonAccess::Append(j), ctx);
            ctx.Pop();
        }
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, CopyContext& ctx) {
        // Nothing is cleared here, so an element's Copy receives a slot that may hold an old value
        // and has to replace it. The vector codec does so by clearing, the owned pointer codec by
        // resetting.
        for (size_t i = 0; i < N; ++i)
            Codec<T>::Copy(from[i], to[i], ctx);
    }
    static void Needs(std::vector<TypeNeed>& out) { Codec<T>::Needs(out); }
};

// Dictionaries keyed by string. Map is std::map, std::unordered_map or (keeping file order)
// std::vector<std::pair<std::string, T>>.
template <class Map, class T, bool Ordered>
struct DictionaryCodec {
    static std::string Describe(const TypeRegistry& types) {
        return "an object of names to " + Codec<T>::Describe(types);
    }
    static bool Read(const Json& j, Map& v, ReadContext& ctx) {
        if (!JsonAccess::IsObject(j)) return ctx.Expected(Describe(ctx.Types()), j);
        // As with lists, entries are collected aside and replace the old dictionary only if all of
        // them were read; keys present only in `v` disappear.
        Map items;
        bool ok = true;
        for (size_t i = 0; i < JsonAccess::SizeOf(j); ++i) {
            const std::string& key = JsonAccess::MemberKey(j, i);
            ReadScope scope(ctx, key);
            if constexpr (Ordered) {
                // The entry is added before its value is read, and back() is taken afterwards
                // because growing the vector can move its entries. Should a key occur twice, this
                // form keeps two entries, while the map form reads the second value into the slot
                // of the first.
                items.emplace_back(key, T{});
                if (!Codec<T>::Read(JsonAccess::MemberValue(j, i), items.back().second, ctx)) ok = false;
            } else {
                if (!Codec<T>::Read(JsonAccess::MemberValue(j, i), items[key], ctx)) ok = false;
            }
        }
        if (ok) v = std::move(items);
        return ok;
    }
    static void Write(const Map& v, Json& j, WriteContext& ctx) {
        JsonAccess::MakeObject(j);
        if constexpr (Ordered) {
            for (const auto& [key, value] : v) {
                ctx.Push(key);
                Codec<T>::Write(value, JsonAccess::Member(j, key), ctx);
                ctx.Pop();
            }
        } else {
            // An unordered_map has no dependable iteration order, so keys are sorted to give equal
            // contents the same output: b, c, a is written as a, b, c. Pointers avoid copying the
            // strings and stay valid because `v` is not changed meanwhile.
            std::vector<const std::string*> keys;
            for (const auto& entry : v)
                keys.push_back(&entry.first);
            std::sort(keys.begin(), keys.end(),
                      [](const std::string* a, const std::string* b) { return *a < *b; });
            for (const std::string* key : keys) {
                ctx.Push(*key);
                // `v` is const, which rules out operator[]; at() finds the entry, and the key is
                // known to exist.
                Codec<T>::Write(v.at(*key), JsonAccess::Member(j, *key), ctx);
                ctx.Pop();
            }
        }
    }
    static void Copy(const Map& from, Map& to, CopyContext& ctx) {
        // Stale keys would survive without this, since the map form only adds or overwrites. As
        // with lists, `from` and `to` must not be the same object.
        to.clear();
        for (const auto& [key, value] : from) {
            if constexpr (Ordered) {
                to.emplace_back(key, T{});
                Codec<T>::Copy(value, to.back().second, ctx);
            } else {
                Codec<T>::Copy(value, to[key], ctx);
            }
        }
    }
    static void Needs(std::vector<TypeNeed>& out) { Codec<T>::Needs(out); }
};
template <class T>
struct Codec<std::map<std::string, T>> : DictionaryCodec<std::map<std::string, T>, T, false> {};
template <class T>
struct Codec<std::unordered_map<std::string, T>>
    : DictionaryCodec<std::unordered_map<std::string, T>, T, false> {};
// More specialized than Codec<std::vector<T>>, so the compiler prefers it and pairs with a string
// key become a JSON object. A vector of pairs with another key type still goes to the list codec.
template <class T>
struct Codec<std::vector<std::pair<std::string, T>>>
    : DictionaryCodec<std::vector<std::pair<std::string, T>>, T, true> {};

template <class T>
struct Codec<Ref<T>> {
    // T may be an interface that does not derive from Object, which is why the functions below
    // convert through AsObject, PickReferenced and RedirectedAs instead of casting directly.
    static_assert(std::is_polymorphic_v<T>, "Ref<T> in content needs an object or interface type");
    static std::string Describe(const TypeRegistry& types) {
        return Detail::ReferenceDescription(Detail::TypeDisplayName(types, typeid(T)));
    }
    static bool Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        Object* found = nullptr;
        std::string shown;
        switch (Detail::ReadReference(j, ctx, found, shown)) {
        case Detail::RefRead::Null:
            // An explicit null clears a reference set earlier, for instance by a default; the
            // failure paths leave `v` alone.
            v = nullptr;
            return true;
        case Detail::RefRead::Failed:
            return false;
        case Detail::RefRead::Found:
            break;
        }
        // An id that resolves can still be wrong for T. Ref<Transform> accepts a scene object and
        // takes its transform, but a Ref to a component type fails if the named scene object has
        // no such component.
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
        // AsObject is called only for a target that exists; an empty reference goes to the context
        // as null.
        ctx.WriteReference(target ? Detail::AsObject(target) : nullptr, j);
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, CopyContext& ctx) {
        to = Detail::RedirectedAs<T>(from.Get(), ctx);
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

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
        // The present object is offered to ReadOwned so that JSON can be merged into it. With a
        // shared_ptr, such a merge changes the object for its other holders too.
        void* current = v ? Detail::MostDerived(v.get()) : nullptr;
        const std::type_info* currentType = v ? &Detail::DynamicType(*v) : nullptr;
        if (!Detail::ReadOwned(j, typeid(T), current, currentType, result, created, ctx)) return false;
        // Only a new object may be adopted. After a merge, `result` is the object `v` already
        // owns: resetting a unique_ptr to it would delete it and leave a dangling pointer, and a
        // shared_ptr would get a second, independent owner. The cast from void* is valid because
        // ReadOwned returns the address as a pointer to T, not to the derived type.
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
        // The clone arrives as a pointer to T and gets an owner of its own, even where two
        // shared_ptrs held one object, so CloneOwned has to return a new object on each call. A
        // null result leaves `to` empty.
        to.reset(static_cast<T*>(
            Detail::CloneOwned(typeid(T), Detail::MostDerived(from.get()), Detail::DynamicType(*from), ctx)));
    }
    // Lists the declared base only; a derived type held at run time or named in the JSON cannot be
    // known from T.
    static void Needs(std::vector<TypeNeed>& out) { out.push_back({typeid(T), false}); }
};
template <class T>
struct Codec<std::unique_ptr<T>> : OwnedCodec<std::unique_ptr<T>, T> {
    // The object may be of a derived type but is deleted through a T*, which is undefined without
    // a virtual destructor.
    static_assert(!std::is_polymorphic_v<T> || std::has_virtual_destructor_v<T>,
                  "an owned polymorphic value needs a virtual destructor");
};
template <class T>
struct Codec<std::shared_ptr<T>> : OwnedCodec<std::shared_ptr<T>, T> {
    // A shared_ptr usually remembers the type it was created with, but OwnedCodec hands it a T*,
    // so deletion goes through T here as well.
    static_assert(!std::is_polymorphic_v<T> || std::has_virtual_destructor_v<T>,
                  "an owned polymorphic value needs a virtual destructor");
};

template <class T>
struct Codec<TemplateRef<T>> {
    static std::string Describe(const TypeRegistry&) {
        return "a template: a path to a template file, or {\"$ref\": id} for an object of this file";
    }
    static bool Read(const Json& j, TemplateRef<T>& v, ReadContext& ctx) {
        std::string root;
        // The root type is passed by name because ReadTemplate is not a template and cannot see T.
        // For GameObject no name is looked up.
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

template <class... Args>
struct Codec<EventList<Args...>> {
    static std::string Describe(const TypeRegistry&) { return "a list of event calls"; }
    static bool Read(const Json& j, EventList<Args...>& v, ReadContext& ctx) {
        // Calls are gathered aside so that a failed read leaves the present ones in place.
        // RaisedKind tells the reader which kind of argument this event passes on.
        std::vector<EventCall> calls;
        if (!Detail::ReadEventCalls(j, EventList<Args...>::RaisedKind(), calls, ctx)) return false;
        v.Calls() = std::move(calls);
        return true;
    }
    static void Write(const EventList<Args...>& v, Json& j, WriteContext& ctx) {
        Detail::WriteEventCalls(v.Calls(), j, ctx);
    }
    // The copy gets a list of its own: the authored calls, no code listeners.
    static void Copy(const EventList<Args...>& from, EventList<Args...>& to, CopyContext& ctx) {
        // Must come before the copy: while both share one list, CopyEventCalls would write into
        // the list it is reading, and later changes to the copy would reach the original.
        if (to.SharesWith(from)) to = EventList<Args...>();
        Detail::CopyEventCalls(from.Calls(), to.Calls(), ctx);
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

// --- The value type of each C++ type ----------------------------------------------------------------------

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
