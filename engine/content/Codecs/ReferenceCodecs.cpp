#include "engine/content/Codecs/ReferenceCodecs.h"

#include "engine/content/DataAsset.h"
#include "engine/content/JsonPointer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/TypeName.h"

namespace Tallowmere::Engine::Detail {

using namespace JsonAccess;

std::string ReferenceDescription(const std::string& typeName) {
    return "a reference to " + Article(typeName) + " " + typeName +
           ": {\"$ref\": id} for an object of this file, \"path.json\" or \"path.json#id\" for a data asset, "
           "or null";
}

RefRead ReadReference(const Json& j, ReadContext& ctx, Object*& found, std::string& shown) {
    if (IsNull(j)) return RefRead::Null;
    if (IsString(j)) {
        shown = "'" + JsonPointer::Shorten(StringOf(j)) + "'";
        found = ctx.FindAsset(StringOf(j));
        return found ? RefRead::Found : RefRead::Failed;
    }
    if (IsObject(j)) {
        const Json* id = FindMember(j, "$ref");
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

} // namespace Tallowmere::Engine::Detail
