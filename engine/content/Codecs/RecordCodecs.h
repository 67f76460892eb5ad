#pragma once
// Codec<T>: how content reads, writes, copies and describes a value of the C++ type T, and which
// registered types it needs. The primary template below serves registered records (structs embedded by
// value: {"field": value, ...}) and registered enumerations (by name); the other files of this folder
// specialise it for the other kinds. Include engine/content/ValueCodecs.h, which brings them all.

#include "engine/content/CopyContext.h"
#include "engine/content/JsonAccess.h"
#include "engine/content/ReadContext.h"
#include "engine/content/ValueType.h"
#include "engine/content/WriteContext.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Tallowmere::Engine {

namespace Detail {

std::string DescribeRecord(const TypeRegistry& types, std::type_index type);
std::string DescribeEnum(const TypeRegistry& types, std::type_index type);
bool ReadEnum(const Json& j, std::type_index type, int64_t& out, ReadContext& ctx);
void WriteEnum(int64_t value, std::type_index type, Json& j, WriteContext& ctx);

// Records: false when the type is not registered (reported while reading).
bool ReadRecord(const Json& j, std::type_index type, void* record, ReadContext& ctx);
void WriteRecord(const void* record, std::type_index type, Json& j, WriteContext& ctx);
bool CopyRecord(const void* from, void* to, std::type_index type, CopyContext& ctx);

} // namespace Detail

// Records (registered structs embedded by value) and enumerations (registered, by name).
template <class T, class Enable = void>
struct Codec {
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
            int64_t raw = 0;
            if (!Detail::ReadEnum(j, typeid(T), raw, ctx)) return false;
            value = static_cast<T>(raw);
            return true;
        } else {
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
            if (!Detail::CopyRecord(&from, &to, typeid(T), ctx)) {
                if constexpr (std::is_copy_assignable_v<T>) to = from;
            }
        }
    }
    static void Needs(std::vector<TypeNeed>& out) { out.push_back({typeid(T), std::is_enum_v<T>}); }
};

} // namespace Tallowmere::Engine
