#include "engine/content/ContentFileKind.h"

#include "engine/content/JsonPointer.h"
#include "engine/content/NameSuggestion.h"

namespace Tallowmere::Engine {

using namespace JsonAccess;

namespace {

const std::vector<std::string_view> kKeys = {"scene", "template", "asset", "assets", "project"};
constexpr const char* kOneKey = "\"scene\", \"template\", \"asset\", \"assets\" or \"project\"";

ContentFileKind KindOfKey(std::string_view key) {
    if (key == "scene") return ContentFileKind::Scene;
    if (key == "template") return ContentFileKind::Template;
    if (key == "asset") return ContentFileKind::Asset;
    if (key == "assets") return ContentFileKind::Assets;
    if (key == "project") return ContentFileKind::Project;
    return ContentFileKind::Unknown;
}

} // namespace

ContentFileKind ClassifyContent(const Json& document) {
    if (!IsObject(document) || SizeOf(document) != 1) return ContentFileKind::Unknown;
    return KindOfKey(MemberKey(document, 0));
}

std::vector<TopLevelProblem> TopLevelProblems(const Json& document) {
    std::vector<TopLevelProblem> problems;
    if (ClassifyContent(document) != ContentFileKind::Unknown) return problems;
    if (!IsObject(document) || SizeOf(document) == 0) {
        problems.push_back(
            {"", std::string("expected an object with one key: ") + kOneKey + ", found " +
                     (IsObject(document) ? std::string("an empty object") : Describe(document))});
        return problems;
    }
    std::string first; // the first content key, when there is one
    for (size_t i = 0; i < SizeOf(document); ++i) {
        const std::string& key = MemberKey(document, i);
        std::string pointer;
        JsonPointer::AppendKey(pointer, key);
        if (KindOfKey(key) == ContentFileKind::Unknown) {
            problems.push_back({pointer, "unknown top-level key '" + JsonPointer::Shorten(key) + "'" +
                                             DidYouMean(key, kKeys) +
                                             "; a content file has one key: " + kOneKey});
        } else if (first.empty()) {
            first = key;
        } else {
            problems.push_back(
                {pointer,
                 "a second top-level key: a content file has one key, and this one has \"" + first + "\""});
        }
    }
    return problems;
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
