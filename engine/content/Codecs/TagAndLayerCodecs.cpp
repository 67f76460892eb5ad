#include "engine/content/Codecs/TagAndLayerCodecs.h"

#include "engine/content/JsonPointer.h"
#include "engine/content/ProjectSettings.h"

#include <cstdint>

namespace Tallowmere::Engine::Detail {

using namespace JsonAccess;

namespace {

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
    if (IsNumber(j) && ToInt64(j, v) && v >= 0 && v <= 31) {
        out = static_cast<int>(v);
        return true;
    }
    return ctx.Expected("a layer name or a layer number from 0 to 31", j);
}

} // namespace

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
        int64_t bits = 0;
        if (!ToInt64(j, bits) || bits < 0 || bits > static_cast<int64_t>(UINT32_MAX))
            return ctx.Expected(kExpected, j);
        out = LayerMask(static_cast<uint32_t>(bits));
        return true;
    }
    if (!IsArray(j)) return ctx.Expected(kExpected, j);
    uint32_t bits = 0;
    bool ok = true;
    for (size_t i = 0; i < SizeOf(j); ++i) {
        ReadScope scope(ctx, i);
        int layer = -1;
        const Json& e = ElementAt(j, i);
        if (!LayerValueType().read(e, &layer, ctx)) {
            ok = false;
            continue;
        }
        bits |= 1u << static_cast<unsigned>(layer);
    }
    if (ok) out = LayerMask(bits);
    return ok;
}

void WriteLayerMask(const LayerMask& m, Json& j, WriteContext&) {
    if (m == LayerMask::Everything()) {
        SetString(j, "Everything");
        return;
    }
    MakeArray(j);
    for (int layer = 0; layer < 32; ++layer)
        if (m.Contains(layer)) SetInt(Append(j), layer);
}

} // namespace Tallowmere::Engine::Detail
