#pragma once
// What a content file holds, told by its single top-level key:
//   {"scene": [objects...]}        a scene: root objects in order
//   {"template": object}           a template: one object tree to instantiate
//   {"asset": {"$type": ...}}      one data asset
//   {"assets": [{"$id", "$type", ...}]}   several data assets, referred to as "file.json#id"
//   {"project": {...}}             project settings (project.json at the root only)

#include "engine/content/JsonAccess.h"

namespace Tallowmere::Engine {

enum class ContentFileKind { Unknown, Scene, Template, Asset, Assets, Project };

// Unknown when the document is not an object with exactly one of those keys.
ContentFileKind ClassifyContent(const Json& document);
const char* ContentFileKindName(ContentFileKind kind);

} // namespace Tallowmere::Engine
