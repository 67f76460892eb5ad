#include "engine/content/Codecs/OwnedCodecs.h"

#include "engine/content/JsonPointer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

namespace Tallowmere::Engine::Detail {

using namespace JsonAccess;

namespace {

// Records and owned objects: the fields of a new one must all be there (a full read); an existing one
// being overridden changes only what is named (a merge).
class ModeScope {
public:
    ModeScope(ReadContext& ctx, FieldsMode mode) : m_ctx(ctx), m_previous(ctx.Mode()) { ctx.SetMode(mode); }
    ~ModeScope() { m_ctx.SetMode(m_previous); }

private:
    ReadContext& m_ctx;
    FieldsMode m_previous;
};

} // namespace

bool ReadOwned(const Json& j, std::type_index base, void* current, const std::type_info* currentType,
               void*& result, bool& created, ReadContext& ctx) {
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
        if (!chosen->IsA(*baseInfo)) {
            ctx.Error("the type " + chosen->Name() + " is not " + Article(baseInfo->Name()) + " " +
                      baseInfo->Name());
            return false;
        }
    }
    const TypeInfo* currentInfo = currentType ? types.Find(std::type_index(*currentType)) : nullptr;
    // Without a type name a present value is overridden in place; with the same type name as well.
    if (current && currentInfo && (!chosen || chosen == currentInfo)) {
        result = currentInfo->Upcast(current, *baseInfo);
        created = false;
        return currentInfo->ReadFields(current, j, ctx, ctx.Mode(), {"$type"});
    }
    if (!chosen) chosen = baseInfo;
    if (!chosen->CanCreate()) {
        ctx.Error("the type " + chosen->Name() + " cannot be created; name a concrete type with \"$type\"");
        return false;
    }
    void* object = nullptr;
    try {
        object = chosen->Create();
    } catch (const std::exception& e) {
        ctx.Error("a " + chosen->Name() + " cannot be made: " + e.what());
        return false;
    }
    bool ok;
    {
        ModeScope mode(ctx, FieldsMode::Full);
        ok = chosen->ReadFields(object, j, ctx, FieldsMode::Full, {"$type"});
    }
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
    const TypeInfo* baseInfo = types.Find(base);
    const TypeInfo* info = types.Find(std::type_index(dynamicType));
    if (!baseInfo || !info || !info->CanCreate()) {
        // Content only makes registered types; code that stored another one learns why its copy lacks it.
        Log::Error("A value of type " + ShortTypeName(dynamicType) +
                   " cannot be copied: it is not a registered type that content can create");
        return nullptr;
    }
    void* copy = info->Create();
    info->CopyFields(object, copy, ctx);
    info->RunCopied(copy);
    return info->Upcast(copy, *baseInfo);
}

void WriteOwned(const void* object, const std::type_info& dynamicType, Json& j, WriteContext& ctx) {
    const TypeInfo* info = ctx.Types().Find(std::type_index(dynamicType));
    if (!info) {
        ctx.Error("the type " + ShortTypeName(dynamicType) + " is not registered");
        SetNull(j);
        return;
    }
    info->WriteFields(object, j, ctx);
    // "$type" first, for readers.
    Json typed;
    SetString(Member(typed, "$type"), info->Name());
    for (size_t i = 0; i < SizeOf(j); ++i)
        Member(typed, MemberKey(j, i)) = MemberValue(j, i);
    j = std::move(typed);
}

} // namespace Tallowmere::Engine::Detail
