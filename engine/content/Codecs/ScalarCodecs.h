#pragma once
// The codecs of single values: true or false; whole numbers (checked against the range of their type);
// numbers; strings; Vector2/3/4 and Vector2Int/3Int as lists ([x, y, z]); a Quaternion as Euler degrees
// [x, y, z]; a Color as [r, g, b(, a)] or "#RRGGBB(AA)"; a Curve as a list of keys
// ({"time", "value", "inTangent", "outTangent"} or [time, value(, in, out)]); an IdentityKey as 32
// hexadecimal digits, drawn afresh for every copy.

#include "engine/content/Codecs/RecordCodecs.h"
#include "engine/content/IdentityKey.h"
#include "engine/core/Curve.h"
#include "engine/core/MathTypes.h"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace Tallowmere::Engine {

namespace Detail {

bool ReadBool(const Json& j, bool& out, ReadContext& ctx);
bool ReadInteger(const Json& j, int64_t& out, int64_t min, int64_t max, ReadContext& ctx);
bool ReadFloating(const Json& j, double& out, double limit, ReadContext& ctx);
bool ReadString(const Json& j, std::string& out, ReadContext& ctx);
bool ReadFloats(const Json& j, float* out, int count, const char* what, ReadContext& ctx);
bool ReadInts(const Json& j, int* out, int count, const char* what, ReadContext& ctx);
bool ReadQuaternion(const Json& j, Quaternion& out, ReadContext& ctx);
bool ReadColor(const Json& j, Color& out, ReadContext& ctx);
bool ReadCurve(const Json& j, Curve& out, ReadContext& ctx);
bool ReadIdentityKey(const Json& j, IdentityKey& out, ReadContext& ctx);

void WriteFloats(const float* values, int count, Json& j);
void WriteInts(const int* values, int count, Json& j);
void WriteQuaternion(const Quaternion& q, Json& j);
void WriteColor(const Color& c, Json& j);
void WriteCurve(const Curve& c, Json& j);

} // namespace Detail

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
    static constexpr int64_t Max = std::numeric_limits<T>::max() > static_cast<uint64_t>(INT64_MAX)
                                       ? INT64_MAX
                                       : static_cast<int64_t>(std::numeric_limits<T>::max());
    static std::string Describe(const TypeRegistry&) {
        return "a whole number from " + std::to_string(Min) + " to " + std::to_string(Max);
    }
    static bool Read(const Json& j, T& v, ReadContext& ctx) {
        int64_t raw = 0;
        if (!Detail::ReadInteger(j, raw, Min, Max, ctx)) return false;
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
        double raw = 0;
        if (!Detail::ReadFloating(j, raw, static_cast<double>(std::numeric_limits<T>::max()), ctx))
            return false;
        v = static_cast<T>(raw);
        return true;
    }
    static void Write(const T& v, Json& j, WriteContext&) {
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
        Scalar values[N];
        bool ok;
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
    static void Write(const IdentityKey& v, Json& j, WriteContext&) {
        JsonAccess::SetString(j, v.ToString());
    }
    // Never copied: every copy has its own.
    static void Copy(const IdentityKey&, IdentityKey& to, CopyContext&) { to = IdentityKey::Generate(); }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
