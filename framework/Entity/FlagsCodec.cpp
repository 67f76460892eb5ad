#include "framework/Entity/FlagsCodec.h"

#include "engine/content/EnumInfo.h"
#include "engine/content/JsonAccess.h"
#include "engine/content/ReadContext.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/WriteContext.h"
#include "engine/core/TypeName.h"

namespace Tallowmere::EntityNamespace::Detail {

namespace {

bool IsSingleBit(int64_t v) {
    const auto bits = static_cast<uint64_t>(static_cast<uint32_t>(v));
    return bits != 0 && (bits & (bits - 1)) == 0;
}

} // namespace

std::string DescribeFlags(const Engine::TypeRegistry& types, std::type_index type) {
    const Engine::EnumInfo* info = types.FindEnum(type);
    if (!info) return "a value of an unregistered enumeration";
    return "one of " + info->ListNames() + " (" + info->Name() + ") or a list of them";
}

bool ReadFlags(const Engine::Json& j, std::type_index type, int64_t& out, Engine::ReadContext& ctx) {
    using namespace Engine::JsonAccess;
    const Engine::EnumInfo* info = ctx.Types().FindEnum(type);
    if (!info) {
        ctx.Error("the enumeration " + Engine::ShortTypeName(type.name()) + " is not registered");
        return false;
    }
    if (IsString(j)) {
        if (info->Find(StringOf(j), out)) return true;
        return ctx.Expected(DescribeFlags(ctx.Types(), type), j);
    }
    if (!IsArray(j)) return ctx.Expected(DescribeFlags(ctx.Types(), type), j);
    int64_t value = 0;
    bool ok = true;
    for (size_t i = 0; i < SizeOf(j); ++i) {
        Engine::ReadScope scope(ctx, i);
        const Engine::Json& item = ElementAt(j, i);
        int64_t flag = 0;
        if (IsString(item) && info->Find(StringOf(item), flag)) {
            value |= flag;
        } else {
            ctx.Expected("one of " + info->ListNames() + " (" + info->Name() + ")", item);
            ok = false;
        }
    }
    if (ok) out = value;
    return ok;
}

void WriteFlags(int64_t value, std::type_index type, Engine::Json& j, Engine::WriteContext& ctx) {
    using namespace Engine::JsonAccess;
    const Engine::EnumInfo* info = ctx.Types().FindEnum(type);
    if (!info) {
        ctx.Error("the enumeration " + Engine::ShortTypeName(type.name()) + " is not registered");
        SetNull(j);
        return;
    }
    if (const std::string* name = info->NameOf(value)) {
        SetString(j, *name);
        return;
    }
    MakeArray(j);
    for (const auto& [name, flag] : info->Values())
        if (IsSingleBit(flag) && (value & flag) == flag) SetString(Append(j), name);
}

} // namespace Tallowmere::EntityNamespace::Detail
