/*
 * Tells the kind of a document from its one top-level key and gives kinds a name for messages. The
 * value under the key is not looked at, so {"scene": 5} still counts as a scene.
 */
#include "engine/content/ContentFileKind.h"

namespace Tallowmere::Engine {

using namespace JsonAccess;

ContentFileKind ClassifyContent(const Json& document) {
    // Also guards the MemberKey call below, which needs a first member. A second key beside
    // "scene" makes the document Unknown.
    if (!IsObject(document) || SizeOf(document) != 1) return ContentFileKind::Unknown;
    const std::string& key = MemberKey(document, 0);
    if (key == "scene") return ContentFileKind::Scene;
    if (key == "template") return ContentFileKind::Template;
    if (key == "asset") return ContentFileKind::Asset;
    if (key == "assets") return ContentFileKind::Assets;
    if (key == "project") return ContentFileKind::Project;
    return ContentFileKind::Unknown;
}

const char* ContentFileKindName(ContentFileKind kind) {
    switch (kind) {
    case ContentFileKind::Scene:
        return "scene";
    case ContentFileKind::Template:
        return "template";
    case ContentFileKind::Asset:
    case ContentFileKind::Assets:
        return "data asset";
    case ContentFileKind::Project:
        return "project settings";
    default:
        return "unknown";
    }
}

} // namespace Tallowmere::Engine
