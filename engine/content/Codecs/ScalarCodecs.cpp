#include "engine/content/Codecs/ScalarCodecs.h"

#include "engine/content/JsonPointer.h"
#include "engine/core/QuaternionMath.h"

#include <cmath>
#include <limits>

namespace Tallowmere::Engine::Detail {

using namespace JsonAccess;

namespace {

bool ReadTangent(const Json& j, float& out, ReadContext& ctx) {
    if (IsString(j)) {
        const std::string& s = StringOf(j);
        if (s == "inf" || s == "Infinity") {
            out = std::numeric_limits<float>::infinity();
            return true;
        }
        if (s == "-inf" || s == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
            return true;
        }
    }
    double d = 0;
    if (!ReadFloating(j, d, std::numeric_limits<float>::max(), ctx)) return false;
    out = static_cast<float>(d);
    return true;
}

void WriteTangent(float v, Json& j) {
    if (std::isinf(v)) {
        SetString(j, v > 0 ? "inf" : "-inf");
    } else {
        SetDouble(j, v);
    }
}

} // namespace

bool ReadBool(const Json& j, bool& out, ReadContext& ctx) {
    if (!IsBool(j)) return ctx.Expected("true or false", j);
    out = BoolOf(j);
    return true;
}

bool ReadInteger(const Json& j, int64_t& out, int64_t min, int64_t max, ReadContext& ctx) {
    int64_t v = 0;
    if (!IsNumber(j) || !ToInt64(j, v) || v < min || v > max)
        return ctx.Expected("a whole number from " + std::to_string(min) + " to " + std::to_string(max), j);
    out = v;
    return true;
}

bool ReadFloating(const Json& j, double& out, double limit, ReadContext& ctx) {
    double v = 0;
    if (!ToDouble(j, v) || std::fabs(v) > limit) {
        if (IsNumber(j))
            return ctx.Expected("a number of at most " + std::to_string(limit).substr(0, 12) + " in size", j);
        return ctx.Expected("a number", j);
    }
    out = v;
    return true;
}

bool ReadString(const Json& j, std::string& out, ReadContext& ctx) {
    if (!IsString(j)) return ctx.Expected("a string", j);
    out = StringOf(j);
    return true;
}

bool ReadFloats(const Json& j, float* out, int count, const char* what, ReadContext& ctx) {
    if (!IsArray(j) || SizeOf(j) != static_cast<size_t>(count))
        return ctx.Expected(what ? std::string(what) : "a list of " + std::to_string(count) + " numbers", j);
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        ReadScope scope(ctx, static_cast<size_t>(i));
        double d = 0;
        if (ReadFloating(ElementAt(j, static_cast<size_t>(i)), d, std::numeric_limits<float>::max(), ctx)) {
            out[i] = static_cast<float>(d);
        } else {
            ok = false;
        }
    }
    return ok;
}

bool ReadInts(const Json& j, int* out, int count, const char* what, ReadContext& ctx) {
    if (!IsArray(j) || SizeOf(j) != static_cast<size_t>(count))
        return ctx.Expected(
            what ? std::string(what) : "a list of " + std::to_string(count) + " whole numbers", j);
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        ReadScope scope(ctx, static_cast<size_t>(i));
        int64_t v = 0;
        if (ReadInteger(ElementAt(j, static_cast<size_t>(i)), v, INT32_MIN, INT32_MAX, ctx)) {
            out[i] = static_cast<int>(v);
        } else {
            ok = false;
        }
    }
    return ok;
}

bool ReadQuaternion(const Json& j, Quaternion& out, ReadContext& ctx) {
    float e[3];
    if (!ReadFloats(j, e, 3, "Euler angles in degrees [x, y, z]", ctx)) return false;
    out = Quat::Euler(Vector3(e[0], e[1], e[2]));
    return true;
}

bool ReadColor(const Json& j, Color& out, ReadContext& ctx) {
    if (IsString(j)) {
        const std::string& s = StringOf(j);
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float channels[4] = {0, 0, 0, 1};
            bool ok = true;
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hex(s[i + 1]);
                int lo = hex(s[i + 2]);
                if (hi < 0 || lo < 0) ok = false;
                channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = Color(channels[0], channels[1], channels[2], channels[3]);
                return true;
            }
        }
        return ctx.Expected("a colour [r, g, b, a] with channels 0 to 1, or \"#RRGGBB\" / \"#RRGGBBAA\"", j);
    }
    if (!IsArray(j) || (SizeOf(j) != 3 && SizeOf(j) != 4))
        return ctx.Expected("a colour [r, g, b, a] with channels 0 to 1, or \"#RRGGBB\" / \"#RRGGBBAA\"", j);
    float channels[4] = {0, 0, 0, 1};
    if (!ReadFloats(j, channels, static_cast<int>(SizeOf(j)), nullptr, ctx)) return false;
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool ReadCurve(const Json& j, Curve& out, ReadContext& ctx) {
    if (!IsArray(j))
        return ctx.Expected("a curve: a list of keys {\"time\", \"value\", \"inTangent\", \"outTangent\"}",
                            j);
    std::vector<Keyframe> keys(SizeOf(j));
    bool ok = true;
    for (size_t i = 0; i < keys.size(); ++i) {
        ReadScope scope(ctx, i);
        const Json& k = ElementAt(j, i);
        Keyframe& key = keys[i];
        if (IsArray(k)) {
            size_t n = SizeOf(k);
            if (n != 2 && n != 4) {
                ctx.Expected("a key [time, value] or [time, value, inTangent, outTangent]", k);
                ok = false;
                continue;
            }
            float* slots[4] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
            for (size_t c = 0; c < n; ++c) {
                ReadScope inner(ctx, c);
                bool good = c < 2 ? [&] {
                    double d = 0;
                    if (!ReadFloating(ElementAt(k, c), d, std::numeric_limits<float>::max(), ctx)) return false;
                    *slots[c] = static_cast<float>(d);
                    return true;
                }()
                                  : ReadTangent(ElementAt(k, c), *slots[c], ctx);
                if (!good) ok = false;
            }
        } else if (IsObject(k)) {
            bool haveTime = false, haveValue = false;
            for (size_t m = 0; m < SizeOf(k); ++m) {
                const std::string& name = MemberKey(k, m);
                const Json& v = MemberValue(k, m);
                ReadScope inner(ctx, name);
                double d = 0;
                if (name == "time" || name == "value") {
                    if (!ReadFloating(v, d, std::numeric_limits<float>::max(), ctx)) {
                        ok = false;
                        continue;
                    }
                    (name == "time" ? key.time : key.value) = static_cast<float>(d);
                    (name == "time" ? haveTime : haveValue) = true;
                } else if (name == "inTangent" || name == "outTangent") {
                    if (!ReadTangent(v, name == "inTangent" ? key.inTangent : key.outTangent, ctx))
                        ok = false;
                } else {
                    ctx.Error("unknown key '" + JsonPointer::Shorten(name) +
                              "' of a curve key (expected time, value, inTangent, outTangent)");
                    ok = false;
                }
            }
            if (!haveTime || !haveValue) {
                ctx.Error("a curve key needs \"time\" and \"value\"");
                ok = false;
            }
        } else {
            ctx.Expected("a key {\"time\", \"value\", \"inTangent\", \"outTangent\"} or [time, value]", k);
            ok = false;
            continue;
        }
        if (ok && i > 0 && keys[i].time < keys[i - 1].time) {
            ctx.Error("the keys of a curve must be in time order");
            ok = false;
        }
    }
    if (ok) out.keys = std::move(keys);
    return ok;
}

bool ReadIdentityKey(const Json& j, IdentityKey& out, ReadContext& ctx) {
    if (IsString(j)) {
        if (auto key = IdentityKey::Parse(StringOf(j))) {
            out = *key;
            return true;
        }
    }
    return ctx.Expected("an identity key of 32 hexadecimal digits", j);
}

void WriteFloats(const float* values, int count, Json& j) {
    MakeArray(j);
    for (int i = 0; i < count; ++i)
        SetDouble(Append(j), values[i]);
}

void WriteInts(const int* values, int count, Json& j) {
    MakeArray(j);
    for (int i = 0; i < count; ++i)
        SetInt(Append(j), values[i]);
}

void WriteQuaternion(const Quaternion& q, Json& j) {
    Vector3 e = Quat::ToEuler(q);
    float values[3] = {e.x, e.y, e.z};
    WriteFloats(values, 3, j);
}

void WriteColor(const Color& c, Json& j) {
    float values[4] = {c.r, c.g, c.b, c.a};
    WriteFloats(values, 4, j);
}

void WriteCurve(const Curve& c, Json& j) {
    MakeArray(j);
    for (const Keyframe& k : c.keys) {
        Json& key = Append(j);
        SetDouble(Member(key, "time"), k.time);
        SetDouble(Member(key, "value"), k.value);
        WriteTangent(k.inTangent, Member(key, "inTangent"));
        WriteTangent(k.outTangent, Member(key, "outTangent"));
    }
}

} // namespace Tallowmere::Engine::Detail
