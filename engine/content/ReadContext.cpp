#include "engine/content/ReadContext.h"

#include "engine/content/IdTable.h"
#include "engine/content/JsonPointer.h"
#include "engine/content/LoadSession.h"

namespace Tallowmere::Engine {

ReadContext::ReadContext(LoadSession& session, std::string file, const IdTable* ids)
    : m_session(session), m_file(std::move(file)), m_ids(ids) {}

void ReadContext::Push(std::string_view key) {
    m_marks.push_back(m_pointer.size());
    JsonPointer::AppendKey(m_pointer, key);
}

void ReadContext::Push(size_t index) {
    m_marks.push_back(m_pointer.size());
    JsonPointer::AppendIndex(m_pointer, index);
}

void ReadContext::Pop() {
    if (m_marks.empty()) return;
    m_pointer.resize(m_marks.back());
    m_marks.pop_back();
}

void ReadContext::SetPointer(std::string pointer) {
    m_pointer = std::move(pointer);
    // The old marks are lengths within the previous text and would cut the new pointer at the
    // wrong spot. With none left, a surplus Pop does nothing.
    m_marks.clear();
}

void ReadContext::Error(std::string message) {
    m_session.Report(m_file, m_pointer, std::move(message));
}

bool ReadContext::Expected(std::string_view what, const Json& found) {
    Error("expected " + std::string(what) + ", found " + JsonAccess::Describe(found));
    return false;
}

size_t ReadContext::ErrorCount() const {
    return m_session.IssueCount();
}

bool ReadContext::IsListFull() const {
    return m_session.IssueCount() >= LoadSession::kMaxListedIssues;
}

const TypeRegistry& ReadContext::Types() const {
    return m_session.Types();
}

const ProjectSettings& ReadContext::Settings() const {
    return m_session.Settings();
}

Object* ReadContext::FindLocal(std::string_view id) {
    // With no id table set, each id counts as unknown and is reported.
    Object* found = m_ids ? m_ids->Find(id) : nullptr;
    if (!found) Error("no object of this file has the id '" + JsonPointer::Shorten(id) + "'");
    return found;
}

DataAsset* ReadContext::FindAsset(std::string_view reference) {
    return m_session.RequestAsset(reference, *this);
}

std::optional<std::string> ReadContext::FindTemplate(std::string_view path,
                                                     const std::string& rootComponentType) {
    return m_session.CheckTemplatePath(path, rootComponentType, *this);
}

} // namespace Tallowmere::Engine
