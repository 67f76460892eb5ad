/*
 * Serves and stores whole files as byte strings in one map keyed by path. Paths are compared
 * exactly as given, so adding, reading and writing must use the same normalized form.
 */
#include "engine/content/MemoryContentFiles.h"

#include "engine/content/ContentPath.h"

namespace Tallowmere::Engine {

const std::string* MemoryContentFiles::Find(const std::string& path) const {
    auto it = m_files.find(path);
    return it == m_files.end() ? nullptr : &it->second;
}

std::optional<std::string> MemoryContentFiles::Read(const std::string& path, std::string& error) const {
    auto it = m_files.find(path);
    if (it == m_files.end()) {
        error = "there is no such file";
        return std::nullopt;
    }
    // The size limit applies on reading; Find returns an entry of any size.
    if (it->second.size() > kMaxFileBytes) {
        error = "the file is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) + " MiB";
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> MemoryContentFiles::List(const std::string& folder) const {
    std::vector<std::string> out;
    for (const auto& [path, bytes] : m_files)
        if (ContentPath::IsBelow(path, folder)) out.push_back(path);
    return out; // a std::map walks in path order
}

bool MemoryContentFiles::Write(const std::string& path, const std::string& bytes, std::string&) {
    auto it = m_files.find(path);
    // A further write replaces this backup, so one earlier version is kept. Inserting into a
    // std::map leaves `it` valid.
    if (it != m_files.end()) m_files[path + ".bak"] = it->second;
    m_files[path] = bytes;
    return true;
}

} // namespace Tallowmere::Engine
