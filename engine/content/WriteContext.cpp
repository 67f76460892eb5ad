/*
 * Tracks the place inside the JSON being written and turns object pointers into references. Push
 * and Pop maintain one pointer string that Error copies into each issue, so they must be paired
 * around nested values. SetLocalId has to run before WriteReference meets that object, or the
 * lookup misses it.
 */
#include "engine/content/WriteContext.h"

#include "engine/content/DataAsset.h"
#include "engine/content/JsonPointer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Engine {

using namespace JsonAccess;

WriteContext::WriteContext(const TypeRegistry& types, std::string file)
    : m_types(types), m_file(std::move(file)) {}

void WriteContext::Push(std::string_view key) {
    // The old length is the undo mark: pushed at length 5, the pointer is cut back to 5 by Pop,
    // however long the segment was.
    m_marks.push_back(m_pointer.size());
    JsonPointer::AppendKey(m_pointer, key);
}

void WriteContext::Push(size_t index) {
    m_marks.push_back(m_pointer.size());
    JsonPointer::AppendIndex(m_pointer, index);
}

void WriteContext::Pop() {
    if (m_marks.empty()) return;
    m_pointer.resize(m_marks.back());
    m_marks.pop_back();
}

void WriteContext::Error(std::string message) {
    m_issues.push_back({m_file, m_pointer, std::move(message)});
}

void WriteContext::SetLocalId(const Object* object, std::string id) {
    m_localIds[object] = std::move(id);
}

void WriteContext::WriteReference(const Object* target, Json& out) {
    if (!target) {
        SetNull(out);
        return;
    }
    // Local ids win over asset paths, so a data asset that has one is written as a $ref.
    if (auto it = m_localIds.find(target); it != m_localIds.end()) {
        SetString(Member(out, "$ref"), it->second);
        return;
    }
    if (const auto* asset = dynamic_cast<const DataAsset*>(target)) {
        if (!asset->AssetPath().empty()) {
            SetString(out, asset->AssetReference());
            return;
        }
        Error("the data asset '" + asset->Name() +
              "' belongs to no content file, so no reference to it can be written");
        SetNull(out);
        return;
    }
    Error("the reference to '" + target->Name() +
          "' cannot be written: only data assets and objects of the same file can be named");
    SetNull(out);
}

} // namespace Tallowmere::Engine
