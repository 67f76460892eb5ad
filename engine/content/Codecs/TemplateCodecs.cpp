#include "engine/content/Codecs/TemplateCodecs.h"

#include "engine/content/Codecs/ReferenceCodecs.h"

namespace Tallowmere::Engine::Detail {

using namespace JsonAccess;

bool ReadTemplate(const Json& j, TemplateSource& out, const std::string& rootType, ReadContext& ctx) {
    if (IsNull(j)) {
        out = TemplateSource();
        return true;
    }
    if (IsString(j)) {
        auto path = ctx.FindTemplate(StringOf(j), rootType);
        if (!path) return false;
        out.SetPath(*path);
        return true;
    }
    if (IsObject(j) && FindMember(j, "$ref") && SizeOf(j) == 1) {
        Object* found = nullptr;
        std::string shown;
        if (ReadReference(j, ctx, found, shown) != RefRead::Found) return false;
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
    if (t.IsFile()) {
        SetString(j, t.Path());
    } else {
        ctx.WriteReference(t.SceneObject(), j);
    }
}

void CopyTemplate(const TemplateSource& from, TemplateSource& to, CopyContext& ctx) {
    if (from.IsFile()) {
        to.SetPath(from.Path());
    } else if (GameObject* object = from.SceneObject()) {
        to.SetSceneObject(RedirectedAs<GameObject>(object, ctx));
    } else {
        to = TemplateSource();
    }
}

} // namespace Tallowmere::Engine::Detail
