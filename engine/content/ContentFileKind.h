#pragma once
// What a content file holds, told by its single top-level key:
//   {"scene": [objects...]}        a scene: root objects in order
//   {"template": object}           a template: one object tree to instantiate
//   {"asset": {"$type": ...}}      one data asset
//   {"assets": [{"$id", "$type", ...}]}   several data assets, referred to as "file.json#id"
//   {"project": {...}}             project settings (project.json at the root only)

#include "engine/content/JsonAccess.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {

enum class ContentFileKind { Unknown, Scene, Template, Asset, Assets, Project };

// Unknown when the document is not an object with exactly one of those keys.
ContentFileKind ClassifyContent(const Json& document);
const char* ContentFileKindName(ContentFileKind kind);

// What keeps a document from being one content file: each stray or unknown top-level key by name, at its
// pointer, with a "did you mean" for a misspelt one. Empty for a content file.
struct TopLevelProblem {
    std::string pointer;
    std::string message;
};
std::vector<TopLevelProblem> TopLevelProblems(const Json& document);

} // namespace Tallowmere::Engine
