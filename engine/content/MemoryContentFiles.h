#pragma once
// Content files held in memory, for tests and the fuzzer. Writes keep the previous version under
// "<path>.bak" like the disk does.

#include "engine/content/ContentFiles.h"

#include <map>

namespace Tallowmere::Engine {

class MemoryContentFiles final : public ContentFiles {
public:
    MemoryContentFiles() = default;
    // Adds or replaces a file; `path` must already be normalized.
    void Add(std::string path, std::string bytes) { m_files[std::move(path)] = std::move(bytes); }
    void Remove(const std::string& path) { m_files.erase(path); }
    const std::string* Find(const std::string& path) const;

    std::optional<std::string> Read(const std::string& path, std::string& error) const override;
    bool Exists(const std::string& path) const override { return m_files.count(path) != 0; }
    std::vector<std::string> List(const std::string& folder) const override;
    bool Write(const std::string& path, const std::string& bytes, std::string& error) override;
    std::string Describe() const override { return "(memory)"; }

private:
    std::map<std::string, std::string> m_files;
};

} // namespace Tallowmere::Engine
