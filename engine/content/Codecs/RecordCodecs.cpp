#include "engine/content/Codecs/RecordCodecs.h"

#include "engine/content/Codecs/CodecMessages.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/TypeName.h"

namespace Tallowmere::Engine::Detail {

using namespace JsonAccess;

std::string DescribeRecord(const TypeRegistry& types, std::type_index type) {
    return "an object with the fields of " + TypeDisplayName(types, type);
}

std::string DescribeEnum(const TypeRegistry& types, std::type_index type) {
    const EnumInfo* info = types.FindEnum(type);
    if (!info) return "a name of " + TypeDisplayName(types, type);
    return "one of " + info->ListNames();
}

bool ReadEnum(const Json& j, std::type_index type, int64_t& out, ReadContext& ctx) {
    const EnumInfo* info = ctx.Types().FindEnum(type);
    if (!info) {
        ctx.Error("the enumeration " + ShortTypeName(type.name()) + " is not registered");
        return false;
    }
    if (IsString(j) && info->Find(StringOf(j), out)) return true;
    return ctx.Expected("one of " + info->ListNames() + " (" + info->Name() + ")", j);
}

void WriteEnum(int64_t value, std::type_index type, Json& j, WriteContext& ctx) {
    const EnumInfo* info = ctx.Types().FindEnum(type);
    const std::string* name = info ? info->NameOf(value) : nullptr;
    if (!name) {
        ctx.Error("the value " + std::to_string(value) + " of " + ShortTypeName(type.name()) +
                  " has no registered name");
        SetNull(j);
        return;
    }
    SetString(j, *name);
}

bool ReadRecord(const Json& j, std::type_index type, void* record, ReadContext& ctx) {
    const TypeInfo* info = ctx.Types().Find(type);
    if (!info) {
        ctx.Error("the type " + ShortTypeName(type.name()) + " is not registered");
        return false;
    }
    return info->ReadFields(record, j, ctx, ctx.Mode());
}

void WriteRecord(const void* record, std::type_index type, Json& j, WriteContext& ctx) {
    const TypeInfo* info = ctx.Types().Find(type);
    if (!info) {
        ctx.Error("the type " + ShortTypeName(type.name()) + " is not registered");
        SetNull(j);
        return;
    }
    info->WriteFields(record, j, ctx);
}

bool CopyRecord(const void* from, void* to, std::type_index type, CopyContext& ctx) {
    const TypeInfo* info = ctx.Types().Find(type);
    if (!info) return false;
    info->CopyFields(from, to, ctx);
    info->RunCopied(to);
    return true;
}

} // namespace Tallowmere::Engine::Detail
