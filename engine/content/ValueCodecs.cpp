/*
 * Converts field values between JSON and memory, and copies them from one object to another. A
 * reader checks the JSON, fills its output and returns true, or returns false after a mismatch;
 * ReadScope marks the element or key being read. Records and owned values look up their TypeInfo
 * in the context's registry and go through ReadFields, WriteFields or CopyFields, while event
 * calls use it to find components and methods. The read mode travels in the context, which is how
 * a nested record learns whether it is being overridden or must be complete. The ValueType objects
 * at the end bundle such functions for tags and layers.
 */
#include "engine/content/ValueCodecs.h"

#include "engine/content/ContentPath.h"
#include "engine/content/DataAsset.h"
#include "engine/content/JsonPointer.h"
#include "engine/content/LoadSession.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Tallowmere::Engine::Detail {

using namespace JsonAccess;

namespace {

// Records and owned objects: the fields of a new one must all be there (a full read); an existing one
// being overridden changes only what is named (a merge).
class ModeScope {
public:
    // Remembers the mode in force before setting the new one. The destructor puts it back on every
    // way out of the block, exceptions included, so nested scopes unwind in the right order.
    ModeScope(ReadContext& ctx, FieldsMode mode) : m_ctx(ctx), m_previous(ctx.Mode()) { ctx.SetMode(mode); }
    ~ModeScope() { m_ctx.SetMode(m_previous); }

private:
    ReadContext& m_ctx;
    FieldsMode m_previous;
};

// Goes by the first letter alone, in either case: "Object" gives "an", "Collider" gives "a", and
// so does an empty name. The cast to unsigned char is needed because tolower is undefined for
// negative char values.
std::string Article(const std::string& name) {
    if (name.empty()) return "a";
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u') ? "an" : "a";
}

// JSON numbers cannot be infinite, so an infinite tangent is spelled as a string. Any other string
// falls through to ReadFloating, which reports it as not being a number.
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
    // The limit keeps the narrowing to float in range: 1e39 is an error here and does not turn
    // into infinity.
    if (!ReadFloating(j, d, std::numeric_limits<float>::max(), ctx)) return false;
    out = static_cast<float>(d);
    return true;
}

// Writes the short spelling that ReadTangent accepts. As a plain number an infinity would be lost,
// since the JSON library prints it as null.
void WriteTangent(float v, Json& j) {
    if (std::isinf(v)) {
        SetString(j, v > 0 ? "inf" : "-inf");
    } else {
        SetDouble(j, v);
    }
}

} // namespace

// Prefers the registered name, which is how content spells the type. The C++ name is the fallback,
// so a message can still name a type that was never registered.
std::string TypeDisplayName(const TypeRegistry& types, std::type_index type) {
    if (const TypeInfo* info = types.Find(type)) return info->Name();
    if (const EnumInfo* info = types.FindEnum(type)) return info->Name();
    return ShortTypeName(type.name());
}

std::string DescribeRecord(const TypeRegistry& types, std::type_index type) {
    return "an object with the fields of " + TypeDisplayName(types, type);
}

std::string DescribeEnum(const TypeRegistry& types, std::type_index type) {
    const EnumInfo* info = types.FindEnum(type);
    // Without a registration there are no value names to list, so the text falls back to the
    // type's name.
    if (!info) return "a name of " + TypeDisplayName(types, type);
    return "one of " + info->ListNames();
}

bool ReadBool(const Json& j, bool& out, ReadContext& ctx) {
    // Expected reports what was wanted against what was found, and the readers return its result
    // as their own failure. The output is untouched in that case, so the old value stays.
    if (!IsBool(j)) return ctx.Expected("true or false", j);
    out = BoolOf(j);
    return true;
}

bool ReadInteger(const Json& j, int64_t& out, int64_t min, int64_t max, ReadContext& ctx) {
    int64_t v = 0;
    // The order of the tests matters: ToInt64 must have filled v before v is compared with the
    // range. For an int field 2147483647 passes and 2147483648 is reported with both bounds.
    if (!IsNumber(j) || !ToInt64(j, v) || v < min || v > max)
        return ctx.Expected("a whole number from " + std::to_string(min) + " to " + std::to_string(max), j);
    out = v;
    return true;
}

bool ReadFloating(const Json& j, double& out, double limit, ReadContext& ctx) {
    double v = 0;
    // The limit applies to the size, so -1e39 fails against the float maximum just as 1e39 does.
    // The failure is split in two so that a number out of range is told about the limit, and only
    // other values are told that a number is wanted.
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

// The length must match exactly. Reading goes on after a bad element so that one pass reports them
// all, and the good elements are already in `out` by then: a false result can leave it partly
// written. A caller that must keep its old value reads into a local array first, as ReadColor and
// ReadQuaternion do. A null `what` gives a description made from the count.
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

// Follows ReadFloats, including the partly written output on failure. The bounds passed to
// ReadInteger keep the cast to int exact.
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

// Content holds three Euler angles, not the four components. The array may start uninitialised
// because it is used only after ReadFloats has filled all three elements.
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
        // The length test leaves six or eight digits after the '#', which keeps s[i + 2] inside
        // the string. Each pair makes one channel: in "#FF8000", i = 0 reads FF as 255 / 255 = 1,
        // i = 2 reads 80 as 128 / 255, about 0.502, and i = 4 reads 00 as 0. Alpha keeps its
        // preset 1.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float channels[4] = {0, 0, 0, 1};
            bool ok = true;
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hex(s[i + 1]);
                int lo = hex(s[i + 2]);
                // The channel computed from a bad digit is meaningless, but `ok` keeps it from
                // reaching the output, and the string ends at the common error below.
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
    // Three numbers leave the preset alpha in place, so [1, 0, 0] is opaque red.
    float channels[4] = {0, 0, 0, 1};
    if (!ReadFloats(j, channels, static_cast<int>(SizeOf(j)), nullptr, ctx)) return false;
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// Takes four forms: one of two fixed words, a number used as the bits themselves, or a list of
// layers. A single layer name outside a list is an error, because a string here can only be one of
// the two words.
bool ReadLayerMask(const Json& j, LayerMask& out, ReadContext& ctx) {
    static const char* kExpected =
        "a list of layer names or numbers, \"Everything\", \"Nothing\" or a bit mask";
    if (IsString(j)) {
        if (StringOf(j) == "Everything") {
            out = LayerMask::Everything();
            return true;
        }
        if (StringOf(j) == "Nothing") {
            out = LayerMask::Nothing();
            return true;
        }
        return ctx.Expected(kExpected, j);
    }
    if (IsNumber(j)) {
        // Read as 64 bits so that a negative number is seen as such and the full range up to
        // 4294967295 fits. The number is the mask, not a layer: 9 selects layers 0 and 3.
        int64_t bits = 0;
        if (!ToInt64(j, bits) || bits < 0 || bits > static_cast<int64_t>(UINT32_MAX))
            return ctx.Expected(kExpected, j);
        out = LayerMask(static_cast<uint32_t>(bits));
        return true;
    }
    if (!IsArray(j)) return ctx.Expected(kExpected, j);
    // Layers are collected here and stored only when each entry was good. An empty list is valid
    // and gives a mask with no layers.
    uint32_t bits = 0;
    bool ok = true;
    for (size_t i = 0; i < SizeOf(j); ++i) {
        ReadScope scope(ctx, i);
        int layer = -1;
        const Json& e = ElementAt(j, i);
        // Goes through the value type because ReadLayer itself is defined further down. It accepts
        // a name from the project settings or a number from 0 to 31.
        if (!LayerValueType().read(e, &layer, ctx)) {
            ok = false;
            continue;
        }
        // Combining with OR makes order and repetition irrelevant: [0, 3, 3] gives 1 | 8 | 8 = 9.
        bits |= 1u << static_cast<unsigned>(layer);
    }
    if (ok) out = LayerMask(bits);
    return ok;
}

bool ReadCurve(const Json& j, Curve& out, ReadContext& ctx) {
    if (!IsArray(j))
        return ctx.Expected("a curve: a list of keys {\"time\", \"value\", \"inTangent\", \"outTangent\"}",
                            j);
    // The keys are built in a local list and moved into the curve only when all of them are good,
    // so a failed read keeps the old curve. An empty list gives a curve without keys.
    std::vector<Keyframe> keys(SizeOf(j));
    bool ok = true;
    for (size_t i = 0; i < keys.size(); ++i) {
        ReadScope scope(ctx, i);
        const Json& k = ElementAt(j, i);
        Keyframe& key = keys[i];
        if (IsArray(k)) {
            size_t n = SizeOf(k);
            // The short form leaves both tangents as Keyframe sets them; three numbers are refused
            // because one tangent alone would be ambiguous.
            if (n != 2 && n != 4) {
                ctx.Expected("a key [time, value] or [time, value, inTangent, outTangent]", k);
                ok = false;
                continue;
            }
            // Maps the position in the list to the member it fills. Positions 0 and 1 must be
            // finite numbers, while 2 and 3 go through ReadTangent and may be infinite.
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
            // An absent member keeps its default, which looks the same as a given value, so
            // separate flags record what was really read. The tangents are optional and need no
            // flag.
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
        // Compared only while everything so far is good, because a key that failed may still hold
        // its default time. Equal times are allowed: 0, 1, 1 passes, while 0, 2, 1 is reported at
        // the third key.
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
        // Text that does not parse falls through to the same error as a value that is not a
        // string.
        if (auto key = IdentityKey::Parse(StringOf(j))) {
            out = *key;
            return true;
        }
    }
    return ctx.Expected("an identity key of 32 hexadecimal digits", j);
}

// Keeps two failures apart: an enumeration that was never registered, which is a matter for the
// program, and a name it does not have, which is a matter for the content. Only names are
// accepted, not the numbers behind them.
bool ReadEnum(const Json& j, std::type_index type, int64_t& out, ReadContext& ctx) {
    const EnumInfo* info = ctx.Types().FindEnum(type);
    if (!info) {
        ctx.Error("the enumeration " + ShortTypeName(type.name()) + " is not registered");
        return false;
    }
    if (IsString(j) && info->Find(StringOf(j), out)) return true;
    return ctx.Expected("one of " + info->ListNames() + " (" + info->Name() + ")", j);
}

// The array is made before the loop, so a count of zero still gives an empty list.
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

// Writes the angles that ReadQuaternion expects. Several sets of angles can describe one rotation,
// so the numbers may differ from those that were read.
void WriteQuaternion(const Quaternion& q, Json& j) {
    Vector3 e = Quat::ToEuler(q);
    float values[3] = {e.x, e.y, e.z};
    WriteFloats(values, 3, j);
}

// Uses the list form with all four channels. It avoids the rounding to steps of 1 / 255 that the
// hexadecimal form would bring.
void WriteColor(const Color& c, Json& j) {
    float values[4] = {c.r, c.g, c.b, c.a};
    WriteFloats(values, 4, j);
}

void WriteLayerMask(const LayerMask& m, Json& j, WriteContext&) {
    // The full mask gets its word instead of a list of 32 numbers. Other masks list their layers:
    // one holding layers 0 and 3 becomes [0, 3], and an empty one becomes [], which ReadLayerMask
    // reads back as no layers.
    if (m == LayerMask::Everything()) {
        SetString(j, "Everything");
        return;
    }
    MakeArray(j);
    for (int layer = 0; layer < 32; ++layer)
        if (m.Contains(layer)) SetInt(Append(j), layer);
}

void WriteCurve(const Curve& c, Json& j) {
    MakeArray(j);
    // Each key is written in the object form with both tangents, so reading it back does not
    // depend on the defaults of Keyframe.
    for (const Keyframe& k : c.keys) {
        Json& key = Append(j);
        SetDouble(Member(key, "time"), k.time);
        SetDouble(Member(key, "value"), k.value);
        WriteTangent(k.inTangent, Member(key, "inTangent"));
        WriteTangent(k.outTangent, Member(key, "outTangent"));
    }
}

void WriteEnum(int64_t value, std::type_index type, Json& j, WriteContext& ctx) {
    const EnumInfo* info = ctx.Types().FindEnum(type);
    // Both a missing registration and a value without a name end here with a null name. The error
    // then carries the number, and null is written in place of a name.
    const std::string* name = info ? info->NameOf(value) : nullptr;
    if (!name) {
        ctx.Error("the value " + std::to_string(value) + " of " + ShortTypeName(type.name()) +
                  " has no registered name");
        SetNull(j);
        return;
    }
    SetString(j, *name);
}

// --- Records ----------------------------------------------------------------------------------------------

bool ReadRecord(const Json& j, std::type_index type, void* record, ReadContext& ctx) {
    // A record lies by value inside its owner, so nothing is created and the fields are read in
    // place. Passing on the context's mode makes the record follow the object around it: in a
    // merge only the named fields change, and in a full read the required ones must be there.
    const TypeInfo* info = ctx.Types().Find(type);
    if (!info) {
        ctx.Error("the type " + ShortTypeName(type.name()) + " is not registered");
        return false;
    }
    return info->ReadFields(record, j, ctx, ctx.Mode());
}

void WriteRecord(const void* record, std::type_index type, Json& j, WriteContext& ctx) {
    const TypeInfo* info = ctx.Types().Find(type);
    // The output is set to null on failure as well, so that it does not keep whatever it held
    // before.
    if (!info) {
        ctx.Error("the type " + ShortTypeName(type.name()) + " is not registered");
        SetNull(j);
        return;
    }
    info->WriteFields(record, j, ctx);
}

bool CopyRecord(const void* from, void* to, std::type_index type, CopyContext& ctx) {
    const TypeInfo* info = ctx.Types().Find(type);
    // An unregistered type leaves the target untouched and is reported only through the result.
    // Otherwise the hooks run after the last field is copied, so that they see the finished
    // record.
    if (!info) return false;
    info->CopyFields(from, to, ctx);
    info->RunCopied(to);
    return true;
}

// --- Owned values -----------------------------------------------------------------------------------------

bool ReadOwned(const Json& j, std::type_index base, void* current, const std::type_info* currentType,
               void*& result, bool& created, ReadContext& ctx) {
    // Picks a type, then either overrides the present value or makes a new one. `current` must
    // point at its own dynamic type, while `result` is a pointer to the base. `created` tells the
    // caller whether `result` is a new object it has to take over or the one it already holds.
    const TypeRegistry& types = ctx.Types();
    const TypeInfo* baseInfo = types.Find(base);
    if (!baseInfo) {
        ctx.Error("the type " + ShortTypeName(base.name()) + " is not registered");
        return false;
    }
    if (!IsObject(j))
        return ctx.Expected(
            "an object of type " + baseInfo->Name() + " (or a derived one named by \"$type\")", j);
    const TypeInfo* chosen = nullptr;
    if (const Json* typeName = FindMember(j, "$type")) {
        ReadScope scope(ctx, "$type");
        if (!IsString(*typeName)) return ctx.Expected("a type name", *typeName);
        chosen = types.Find(StringOf(*typeName));
        if (!chosen) {
            ctx.Error("unknown type '" + JsonPointer::Shorten(StringOf(*typeName)) + "'");
            return false;
        }
        // Checked before anything is made, because an object of an unrelated type has no pointer
        // to the base and Upcast would give null.
        if (!chosen->IsA(*baseInfo)) {
            ctx.Error("the type " + chosen->Name() + " is not " + Article(baseInfo->Name()) + " " +
                      baseInfo->Name());
            return false;
        }
    }
    const TypeInfo* currentInfo = currentType ? types.Find(std::type_index(*currentType)) : nullptr;
    // Without a type name a present value is overridden in place; with the same type name as well.
    if (current && currentInfo && (!chosen || chosen == currentInfo)) {
        // The value stays where it is, so `result` is set whether or not the read succeeds, and
        // `created` is false. The mode of the surroundings still applies. "$type" is passed as
        // reserved because it is not a field and would otherwise count as an unknown key.
        result = currentInfo->Upcast(current, *baseInfo);
        created = false;
        return currentInfo->ReadFields(current, j, ctx, ctx.Mode(), {"$type"});
    }
    // With neither a type name nor a usable present value the base itself is tried. An abstract
    // base fails the next test, and the message asks for a concrete type.
    if (!chosen) chosen = baseInfo;
    if (!chosen->CanCreate()) {
        ctx.Error("the type " + chosen->Name() + " cannot be created; name a concrete type with \"$type\"");
        return false;
    }
    void* object = nullptr;
    // A constructor that throws becomes an error about this content and does not end the whole
    // load.
    try {
        object = chosen->Create();
    } catch (const std::exception& e) {
        ctx.Error("a " + chosen->Name() + " cannot be made: " + e.what());
        return false;
    }
    bool ok;
    {
        // A new object has no earlier values to fall back on, so it is read in full even inside a
        // merge. The argument covers its own fields, and the scope covers nested records, which
        // take their mode from the context. The block ends the scope before the result is handled.
        ModeScope mode(ctx, FieldsMode::Full);
        ok = chosen->ReadFields(object, j, ctx, FieldsMode::Full, {"$type"});
    }
    // Nobody else holds the object yet, so it is deleted here. Delete needs the pointer that
    // Create returned, which is why the upcast comes later: with several bases the two addresses
    // can differ.
    if (!ok) {
        chosen->Delete(object);
        return false;
    }
    result = chosen->Upcast(object, *baseInfo);
    created = true;
    return true;
}

void* CloneOwned(std::type_index base, const void* object, const std::type_info& dynamicType,
                 CopyContext& ctx) {
    const TypeRegistry& types = ctx.Types();
    // The copy is made from the dynamic type, so a derived value held through its base keeps its
    // derived fields. Both types must be registered, the base because the returned pointer is
    // converted to it.
    const TypeInfo* baseInfo = types.Find(base);
    const TypeInfo* info = types.Find(std::type_index(dynamicType));
    if (!baseInfo || !info || !info->CanCreate()) {
        // Content only makes registered types; code that stored another one learns why its copy lacks it.
        Log::Error("A value of type " + ShortTypeName(dynamicType) +
                   " cannot be copied: it is not a registered type that content can create");
        return nullptr;
    }
    // CopyFields and the hooks expect a pointer to the dynamic type, so the conversion to the base
    // comes last. The caller owns the returned object.
    void* copy = info->Create();
    info->CopyFields(object, copy, ctx);
    info->RunCopied(copy);
    return info->Upcast(copy, *baseInfo);
}

void WriteOwned(const void* object, const std::type_info& dynamicType, Json& j, WriteContext& ctx) {
    // `object` must point at its dynamic type, since WriteFields reads it as that type without a
    // check.
    const TypeInfo* info = ctx.Types().Find(std::type_index(dynamicType));
    if (!info) {
        ctx.Error("the type " + ShortTypeName(dynamicType) + " is not registered");
        SetNull(j);
        return;
    }
    info->WriteFields(object, j, ctx);
    // "$type" first, for readers.
    Json typed;
    // The name is written even when the value has exactly the base type. ReadOwned uses it to
    // choose what to create, or to see that a present value already has the right type.
    SetString(Member(typed, "$type"), info->Name());
    for (size_t i = 0; i < SizeOf(j); ++i)
        Member(typed, MemberKey(j, i)) = MemberValue(j, i);
    j = std::move(typed);
}

// --- References -------------------------------------------------------------------------------------------

std::string ReferenceDescription(const std::string& typeName) {
    return "a reference to " + Article(typeName) + " " + typeName +
           ": {\"$ref\": id} for an object of this file, \"path.json\" or \"path.json#id\" for a data asset, "
           "or null";
}

RefRead ReadReference(const Json& j, ReadContext& ctx, Object*& found, std::string& shown) {
    // Null is a result of its own and not a failure: a constant argument accepts it, while the
    // target of an event call refuses it. `found` is set to an object whenever Found is returned.
    // `shown` receives the quoted path or id, which callers put in their own messages when the
    // object has the wrong type.
    if (IsNull(j)) return RefRead::Null;
    if (IsString(j)) {
        shown = "'" + JsonPointer::Shorten(StringOf(j)) + "'";
        found = ctx.FindAsset(StringOf(j));
        return found ? RefRead::Found : RefRead::Failed;
    }
    if (IsObject(j)) {
        const Json* id = FindMember(j, "$ref");
        // "$ref" must be the only member. With {"$ref": "lamp", "x": 1} the extra key is an error
        // and is not silently ignored.
        if (id && SizeOf(j) == 1) {
            ReadScope scope(ctx, "$ref");
            if (!IsString(*id) || StringOf(*id).empty()) {
                ctx.Expected("a local id", *id);
                return RefRead::Failed;
            }
            shown = "'" + JsonPointer::Shorten(StringOf(*id)) + "'";
            found = ctx.FindLocal(StringOf(*id));
            return found ? RefRead::Found : RefRead::Failed;
        }
    }
    ctx.Expected(
        "a reference: {\"$ref\": id} for an object of this file, \"path.json\" or \"path.json#id\" for a "
        "data asset, or null",
        j);
    return RefRead::Failed;
}

void ReportWrongReference(ReadContext& ctx, const std::string& expected, const std::string& shown,
                          Object* found) {
    // `found` must not be null, because the later branches dereference it. A GameObject is handled
    // first: what it lacks is the expected component, and saying only that it is a GameObject
    // would not help. Unregistered types fall back to their C++ name.
    std::string what;
    if (auto* g = dynamic_cast<GameObject*>(found)) {
        what = "the object '" + g->Name() + "', which has no " + expected;
    } else if (const TypeInfo* info = ctx.Types().TypeOf(*found)) {
        what = Article(info->Name()) + " " + info->Name();
    } else {
        what = Article(ShortTypeName(typeid(*found))) + " " + ShortTypeName(typeid(*found));
    }
    ctx.Error("expected a reference to " + Article(expected) + " " + expected + ", but " + shown + " is " +
              what);
}

// --- Event calls ------------------------------------------------------------------------------------------

namespace {

// The parameter of the method decides the type, not the form of the JSON: 3 is stored as an int
// for an Int parameter and as 3.0f for a Float one. The alternative held by `out` later tells
// WriteEventCalls how to write it.
bool ReadConstant(const Json& j, const MethodInfo& method, MethodArgument& out, ReadContext& ctx) {
    switch (method.Parameter()) {
    case ArgumentKind::Bool: {
        bool b = false;
        if (!ReadBool(j, b, ctx)) return false;
        out = b;
        return true;
    }
    case ArgumentKind::Int: {
        int64_t v = 0;
        if (!ReadInteger(j, v, INT32_MIN, INT32_MAX, ctx)) return false;
        out = static_cast<int>(v);
        return true;
    }
    case ArgumentKind::Float: {
        double d = 0;
        if (!ReadFloating(j, d, std::numeric_limits<float>::max(), ctx)) return false;
        out = static_cast<float>(d);
        return true;
    }
    case ArgumentKind::String: {
        std::string s;
        if (!ReadString(j, s, ctx)) return false;
        out = std::move(s);
        return true;
    }
    case ArgumentKind::Object: {
        Object* found = nullptr;
        std::string shown;
        RefRead r = ReadReference(j, ctx, found, shown);
        if (r == RefRead::Failed) return false;
        // Only an object that was found is tested against the parameter. Null passes and is stored
        // as an empty reference.
        if (r == RefRead::Found && !method.Accepts(found)) {
            ctx.Error("the method " + method.Name() + " takes " + Article(method.ParameterTypeName()) + " " +
                      method.ParameterTypeName() + ", but " + shown + " is not one");
            return false;
        }
        out = Ref<Object>(found);
        return true;
    }
    // ReadEventCalls deals with methods without a parameter before it asks for a constant, so it
    // does not come here.
    case ArgumentKind::None:
        break;
    }
    return false;
}

} // namespace

// The list replaces the old calls. Each entry is resolved in order: target, component, method,
// argument. `good` guards each step because the later ones dereference what the earlier ones
// found, and `ok` stands for the whole list. A bad entry is left out and reading goes on, so one
// pass reports problems in several entries; `out` then holds the good calls although the result is
// false.
bool ReadEventCalls(const Json& j, ArgumentKind raised, std::vector<EventCall>& out, ReadContext& ctx) {
    if (!IsArray(j)) return ctx.Expected("a list of event calls {\"target\", \"method\", ...}", j);
    bool ok = true;
    out.clear();
    for (size_t i = 0; i < SizeOf(j); ++i) {
        ReadScope scope(ctx, i);
        const Json& c = ElementAt(j, i);
        if (!IsObject(c)) {
            ctx.Expected("an event call {\"target\", \"method\", ...}", c);
            ok = false;
            continue;
        }
        const Json* target = nullptr;
        const Json* component = nullptr;
        const Json* method = nullptr;
        const Json* argument = nullptr;
        const Json* dynamic = nullptr;
        bool good = true;
        // This pass only notes where each value is. The keys can then come in any order, although
        // the target must be resolved before its component and the component before its method.
        for (size_t m = 0; m < SizeOf(c); ++m) {
            const std::string& key = MemberKey(c, m);
            const Json* value = &MemberValue(c, m);
            if (key == "target") {
                target = value;
            } else if (key == "component") {
                component = value;
            } else if (key == "method") {
                method = value;
            } else if (key == "argument") {
                argument = value;
            } else if (key == "dynamic") {
                dynamic = value;
            } else {
                ReadScope inner(ctx, key);
                ctx.Error("unknown key '" + JsonPointer::Shorten(key) +
                          "' of an event call (expected target, component, method, argument, dynamic)");
                good = false;
            }
        }
        if (!target || !method) {
            ctx.Error("an event call needs \"target\" and \"method\"");
            ok = false;
            continue;
        }
        // The target: an object of this file (or an asset), then the component named on it.
        Object* targetObject = nullptr;
        {
            ReadScope inner(ctx, "target");
            std::string shown;
            RefRead r = ReadReference(*target, ctx, targetObject, shown);
            // Null is a valid reference elsewhere, but here an object is needed whose methods can
            // be searched.
            if (r == RefRead::Null) {
                ctx.Error("an event call needs a target, not null");
                good = false;
            } else if (r == RefRead::Failed) {
                good = false;
            }
        }
        if (good && component) {
            ReadScope inner(ctx, "component");
            const TypeInfo* type = IsString(*component) ? ctx.Types().Find(StringOf(*component)) : nullptr;
            auto* object = dynamic_cast<GameObject*>(targetObject);
            if (!IsString(*component)) {
                ctx.Expected("a component type name", *component);
                good = false;
            } else if (!type || !type->IsComponent()) {
                ctx.Error("unknown component type '" + JsonPointer::Shorten(StringOf(*component)) + "'");
                good = false;
            } else {
                // The target may be a GameObject or one of its components; from a component the
                // search starts at the object that carries it. A target that is neither, such as a
                // data asset, leaves `object` null and is reported as having no such component.
                if (!object) {
                    if (auto* c2 = dynamic_cast<Component*>(targetObject)) object = c2->gameObject();
                }
                Component* picked = nullptr;
                if (object) {
                    // The first component that has the named type or derives from it is taken, so
                    // naming a base type also finds a derived component. Components whose exact
                    // type is not registered are passed over.
                    for (const auto& candidate : object->Components()) {
                        const TypeInfo* t = ctx.Types().TypeOf(*candidate);
                        if (t && t->IsA(*type)) {
                            picked = candidate.get();
                            break;
                        }
                    }
                }
                if (!picked) {
                    ctx.Error("the target has no " + type->Name() + " component");
                    good = false;
                } else {
                    // From here on the component is the target, so the method is looked up on its
                    // type and the call is stored with it.
                    targetObject = picked;
                }
            }
        }
        const MethodInfo* info = nullptr;
        if (good) {
            ReadScope inner(ctx, "method");
            if (!IsString(*method) || StringOf(*method).empty()) {
                ctx.Expected("a method name", *method);
                good = false;
            } else {
                // An object whose exact type is not registered has no methods to offer and gets
                // the same error. The hint about "component" is added only when the entry did not
                // name one.
                const TypeInfo* type = ctx.Types().TypeOf(*targetObject);
                info = type ? type->FindMethod(StringOf(*method)) : nullptr;
                if (!info) {
                    std::string typeName = type ? type->Name() : ShortTypeName(typeid(*targetObject));
                    ctx.Error(typeName + " has no method '" + JsonPointer::Shorten(StringOf(*method)) +
                              "' that content can call" +
                              (component
                                   ? std::string()
                                   : std::string(" (name its \"component\" to call a component's method)")));
                    good = false;
                }
            }
        }
        EventCall call;
        if (good) {
            call.target = targetObject;
            call.method = info;
            // A "dynamic" of false counts the same as none at all, and the call then needs
            // whatever constant its method takes.
            bool fromEvent = false;
            if (dynamic) {
                ReadScope inner(ctx, "dynamic");
                if (!IsBool(*dynamic)) {
                    ctx.Expected("true or false", *dynamic);
                    good = false;
                } else {
                    fromEvent = BoolOf(*dynamic);
                }
            }
            // The raised argument must have the kind of the parameter, with one widening: an Int
            // event can call a Float method, but a Float event cannot call an Int one. A method
            // without a parameter cannot be dynamic; its entry leaves the key out and is accepted
            // by the next branch, whatever the event raises.
            if (good && fromEvent) {
                if (argument) {
                    ctx.Error("an event call passes either the raiser's argument (\"dynamic\") or a constant "
                              "\"argument\", not both");
                    good = false;
                } else if (raised == ArgumentKind::None) {
                    ctx.Error("this event passes no argument, so a call cannot be \"dynamic\"");
                    good = false;
                } else if (info->Parameter() != raised &&
                           !(info->Parameter() == ArgumentKind::Float && raised == ArgumentKind::Int)) {
                    ctx.Error("the method " + info->Name() + " takes " +
                              std::string(ArgumentKindName(info->Parameter())) + ", but this event passes " +
                              ArgumentKindName(raised));
                    good = false;
                } else {
                    call.mode = EventArgumentMode::FromEvent;
                }
            } else if (good && info->Parameter() == ArgumentKind::None) {
                // No mode is set for such a call, so it keeps the one EventCall starts with.
                if (argument) {
                    ReadScope inner(ctx, "argument");
                    ctx.Error("the method " + info->Name() + " takes no argument");
                    good = false;
                }
            } else if (good) {
                if (!argument) {
                    ctx.Error("the method " + info->Name() + " takes " + ArgumentKindName(info->Parameter()) +
                              ": give an \"argument\" or \"dynamic\": true");
                    good = false;
                } else {
                    ReadScope inner(ctx, "argument");
                    // The mode changes only after the constant was read, so Constant goes with a
                    // stored value of the parameter's type.
                    if (ReadConstant(*argument, *info, call.constant, ctx)) {
                        call.mode = EventArgumentMode::Constant;
                    } else {
                        good = false;
                    }
                }
            }
        }
        if (good) {
            out.push_back(std::move(call));
        } else {
            ok = false;
        }
    }
    return ok;
}

// Writes the keys that ReadEventCalls understands. Push and Pop enclose one entry, so an error
// raised in between belongs to its index; the body has no early exit that would skip Pop.
void WriteEventCalls(const std::vector<EventCall>& calls, Json& j, WriteContext& ctx) {
    MakeArray(j);
    for (size_t i = 0; i < calls.size(); ++i) {
        const EventCall& call = calls[i];
        ctx.Push(i);
        Json& out = Append(j);
        Object* target = call.target.Get();
        // A component is not referenced directly: its object goes under "target" and its
        // registered type under "component", the pair from which the reader finds it again. Other
        // targets need the reference alone.
        if (auto* component = dynamic_cast<Component*>(target)) {
            ctx.WriteReference(component->gameObject(), Member(out, "target"));
            if (const TypeInfo* type = ctx.Types().TypeOf(*component))
                SetString(Member(out, "component"), type->Name());
        } else {
            ctx.WriteReference(target, Member(out, "target"));
        }
        SetString(Member(out, "method"), call.method ? call.method->Name() : std::string());
        // In any other mode neither key is written, which the reader accepts for a method without
        // a parameter.
        if (call.mode == EventArgumentMode::FromEvent) {
            SetBool(Member(out, "dynamic"), true);
        } else if (call.mode == EventArgumentMode::Constant) {
            Json& argument = Member(out, "argument");
            // The alternative stored in the constant picks the JSON form. The tests are constexpr
            // because the lambda is compiled once for each alternative, and a branch for one type
            // need not compile for another. An alternative not listed is written as null.
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, bool>) {
                        SetBool(argument, v);
                    } else if constexpr (std::is_same_v<V, int>) {
                        SetInt(argument, v);
                    } else if constexpr (std::is_same_v<V, float>) {
                        SetDouble(argument, v);
                    } else if constexpr (std::is_same_v<V, std::string>) {
                        SetString(argument, v);
                    } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                        ctx.WriteReference(v.Get(), argument);
                    } else {
                        SetNull(argument);
                    }
                },
                call.constant);
        }
        ctx.Pop();
    }
}

void CopyEventCalls(const std::vector<EventCall>& from, std::vector<EventCall>& to, CopyContext& ctx) {
    // The target is emptied before the source is read, so the two lists must not be the same one.
    to.clear();
    to.reserve(from.size());
    for (const EventCall& call : from) {
        // The plain copy brings over the method, the mode and simple constants. Its object
        // references still lead where those of the source do, so the target and an object constant
        // are then replaced by what Redirect returns for them.
        EventCall copy = call;
        copy.target = ctx.Redirect(call.target.Get());
        if (const auto* ref = std::get_if<Ref<Object>>(&call.constant))
            copy.constant = Ref<Object>(ctx.Redirect(ref->Get()));
        to.push_back(std::move(copy));
    }
}

// --- Templates --------------------------------------------------------------------------------------------

bool ReadTemplate(const Json& j, TemplateSource& out, const std::string& rootType, ReadContext& ctx) {
    // Null is a valid value and clears a template set earlier, which lets an override remove it.
    // The other forms change `out` only after the path or the object has been found.
    if (IsNull(j)) {
        out = TemplateSource();
        return true;
    }
    if (IsString(j)) {
        // The required root type goes along with the path, so the lookup can take it into account;
        // without a path in return the read fails.
        auto path = ctx.FindTemplate(StringOf(j), rootType);
        if (!path) return false;
        out.SetPath(*path);
        return true;
    }
    // The shape is tested here so that any other object gets the message about templates and not
    // the general one about references.
    if (IsObject(j) && FindMember(j, "$ref") && SizeOf(j) == 1) {
        Object* found = nullptr;
        std::string shown;
        if (ReadReference(j, ctx, found, shown) != RefRead::Found) return false;
        // A reference can lead to something that yields no GameObject. It did resolve, so the
        // error says what was found instead.
        GameObject* object = PickReferenced<GameObject>(found);
        if (!object) {
            ReportWrongReference(ctx, "GameObject", shown, found);
            return false;
        }
        out.SetSceneObject(object);
        return true;
    }
    return ctx.Expected(
        "a template: a path to a template file, {\"$ref\": id} for an object of this file, or null", j);
}

void WriteTemplate(const TemplateSource& t, Json& j, WriteContext& ctx) {
    // A template that is not a file goes out as a reference, also when it holds no object.
    if (t.IsFile()) {
        SetString(j, t.Path());
    } else {
        ctx.WriteReference(t.SceneObject(), j);
    }
}

void CopyTemplate(const TemplateSource& from, TemplateSource& to, CopyContext& ctx) {
    // A path means the same for the copy and is taken over as it is. A scene object goes through
    // the context's redirection, like the target of an event call. With neither, the target is
    // reset so that it does not keep an old template.
    if (from.IsFile()) {
        to.SetPath(from.Path());
    } else if (GameObject* object = from.SceneObject()) {
        to.SetSceneObject(RedirectedAs<GameObject>(object, ctx));
    } else {
        to = TemplateSource();
    }
}

// --- Tags and layers --------------------------------------------------------------------------------------

namespace {

// Tags form a closed set: a name missing from the project settings is an error, so a misspelt tag
// shows up while reading and does not become a new tag.
bool ReadTag(const Json& j, std::string& out, ReadContext& ctx) {
    if (!IsString(j)) return ctx.Expected("a tag name", j);
    if (!ctx.Settings().HasTag(StringOf(j))) {
        ctx.Error("unknown tag '" + JsonPointer::Shorten(StringOf(j)) +
                  "' (add it to the tags of project.json)");
        return false;
    }
    out = StringOf(j);
    return true;
}

bool ReadLayer(const Json& j, int& out, ReadContext& ctx) {
    if (IsString(j)) {
        // LayerIndex answers an unknown name with a negative number.
        int layer = ctx.Settings().LayerIndex(StringOf(j));
        if (layer < 0) {
            ctx.Error("unknown layer '" + JsonPointer::Shorten(StringOf(j)) +
                      "' (name it in the layers of project.json)");
            return false;
        }
        out = layer;
        return true;
    }
    int64_t v = 0;
    // The range matches the 32 bits of a layer mask. A number is accepted even when the settings
    // give that layer no name.
    if (IsNumber(j) && ToInt64(j, v) && v >= 0 && v <= 31) {
        out = static_cast<int>(v);
        return true;
    }
    return ctx.Expected("a layer name or a layer number from 0 to 31", j);
}

} // namespace

// The functions are given by position: description, reading, writing, copying, needed types. They
// cast the field's address without a check, so this type fits only a std::string field. The last
// one adds nothing, which tells CheckComplete that a tag depends on no registered type. The object
// is static, so the returned reference stays valid while the program runs.
const ValueType& TagValueType() {
    static const ValueType type{
        [](const TypeRegistry&) { return std::string("a tag name"); },
        [](const Json& j, void* v, ReadContext& ctx) {
            return ReadTag(j, *static_cast<std::string*>(v), ctx);
        },
        [](const void* v, Json& j, WriteContext&) { SetString(j, *static_cast<const std::string*>(v)); },
        [](const void* from, void* to, CopyContext&) {
            *static_cast<std::string*>(to) = *static_cast<const std::string*>(from);
        },
        [](std::vector<TypeNeed>&) {},
    };
    return type;
}

const ValueType& TagListValueType() {
    static const ValueType type{
        [](const TypeRegistry&) { return std::string("a list of tag names"); },
        [](const Json& j, void* v, ReadContext& ctx) {
            if (!IsArray(j)) return ctx.Expected("a list of tag names", j);
            // The tags are read into a local list first. One unknown tag makes the read fail with
            // the old list intact, and the loop still goes on to report the others.
            std::vector<std::string> tags(SizeOf(j));
            bool ok = true;
            for (size_t i = 0; i < tags.size(); ++i) {
                ReadScope scope(ctx, i);
                if (!ReadTag(ElementAt(j, i), tags[i], ctx)) ok = false;
            }
            if (ok) *static_cast<std::vector<std::string>*>(v) = std::move(tags);
            return ok;
        },
        [](const void* v, Json& j, WriteContext&) {
            MakeArray(j);
            for (const std::string& tag : *static_cast<const std::vector<std::string>*>(v))
                SetString(Append(j), tag);
        },
        [](const void* from, void* to, CopyContext&) {
            *static_cast<std::vector<std::string>*>(to) = *static_cast<const std::vector<std::string>*>(from);
        },
        [](std::vector<TypeNeed>&) {},
    };
    return type;
}

// For an int field that holds a layer index. Reading accepts a name or a number but writing gives
// the number, so a layer that content named and the settings place at 8 is written as 8.
const ValueType& LayerValueType() {
    static const ValueType type{
        [](const TypeRegistry&) { return std::string("a layer name or number"); },
        [](const Json& j, void* v, ReadContext& ctx) { return ReadLayer(j, *static_cast<int*>(v), ctx); },
        [](const void* v, Json& j, WriteContext&) { SetInt(j, *static_cast<const int*>(v)); },
        [](const void* from, void* to, CopyContext&) {
            *static_cast<int*>(to) = *static_cast<const int*>(from);
        },
        [](std::vector<TypeNeed>&) {},
    };
    return type;
}

} // namespace Tallowmere::Engine::Detail
