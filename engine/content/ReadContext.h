#pragma once
// A value being read from one content file: where in the file (a JSON pointer), where problems go, and
// how references of that file are resolved (local ids, data assets by path, template files). Value codecs
// report through it; loads never stop at the first problem, so that every error of a file is found.

#include "engine/content/JsonAccess.h"
#include "engine/content/ValueType.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class DataAsset;
class IdTable;
class LoadSession;
class Object;
class ProjectSettings;
class TypeRegistry;

class ReadContext {
public:
    ReadContext(LoadSession& session, std::string file, const IdTable* ids);

    const std::string& File() const { return m_file; }
    const std::string& Pointer() const { return m_pointer; }
    void Push(std::string_view key);
    void Push(size_t index);
    void Pop();
    // Starts again at a pointer saved earlier (the second pass of a file reads values found in the first).
    void SetPointer(std::string pointer);

    // Reports a problem at the current place.
    void Error(std::string message);
    // Reports "expected WHAT, found ..." at the current place; returns false.
    bool Expected(std::string_view what, const Json& found);
    // Problems reported so far in the whole load.
    size_t ErrorCount() const;
    // Whether further problems are only counted (the load lists a bounded number); costly messages can
    // be skipped then.
    bool IsListFull() const;

    const TypeRegistry& Types() const;
    const ProjectSettings& Settings() const;
    LoadSession& Session() { return m_session; }
    const IdTable* Ids() const { return m_ids; }
    void SetIds(const IdTable* ids) { m_ids = ids; }
    // Whether records being read must be complete (Full) or change only what they name (Merge).
    FieldsMode Mode() const { return m_mode; }
    void SetMode(FieldsMode mode) { m_mode = mode; }

    // An object, component or asset of this file by its "$id"; reports and returns null when unknown.
    Object* FindLocal(std::string_view id);
    // A data asset by "path.json" or "path.json#id", loaded when needed; reports and returns null.
    DataAsset* FindAsset(std::string_view reference);
    // A template file by path: normalized and checked to exist; reports and returns nullopt.
    std::optional<std::string> FindTemplate(std::string_view path, const std::string& rootComponentType);

private:
    LoadSession& m_session;
    std::string m_file;
    const IdTable* m_ids;
    std::string m_pointer;
    std::vector<size_t> m_marks;
    FieldsMode m_mode = FieldsMode::Full;
};

// Pushes one step of the pointer for the scope.
class ReadScope {
public:
    ReadScope(ReadContext& ctx, std::string_view key) : m_ctx(ctx) { ctx.Push(key); }
    ReadScope(ReadContext& ctx, size_t index) : m_ctx(ctx) { ctx.Push(index); }
    ~ReadScope() { m_ctx.Pop(); }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    ReadContext& m_ctx;
};

} // namespace Tallowmere::Engine
