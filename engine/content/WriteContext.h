#pragma once
// A value being written back to a content file (by an authoring tool). References become paths to data
// assets, or local ids of the file being written; anything else cannot be written and is reported.

#include "engine/content/ContentIssue.h"
#include "engine/content/JsonAccess.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Tallowmere::Engine {

class Object;
class TypeRegistry;

class WriteContext {
public:
    WriteContext(const TypeRegistry& types, std::string file);

    const TypeRegistry& Types() const { return m_types; }
    const std::string& File() const { return m_file; }
    void Push(std::string_view key);
    void Push(size_t index);
    void Pop();
    void Error(std::string message);
    const std::vector<ContentIssue>& Issues() const { return m_issues; }

    // Objects of the file being written get {"$ref": id}.
    void SetLocalId(const Object* object, std::string id);
    // null, {"$ref": id}, "path.json" or "path.json#id".
    void WriteReference(const Object* target, Json& out);

private:
    const TypeRegistry& m_types;
    std::string m_file;
    std::string m_pointer;
    std::vector<size_t> m_marks;
    std::vector<ContentIssue> m_issues;
    std::unordered_map<const Object*, std::string> m_localIds;
};

} // namespace Tallowmere::Engine
