#pragma once
// Content files in a folder on disk. A path that reaches outside the root through a symbolic link is
// refused like ".." is.

#include "engine/content/ContentFiles.h"

#include <filesystem>

namespace Tallowmere::Engine {

class DiskContentFiles final : public ContentFiles {
public:
    explicit DiskContentFiles(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }
    bool RootExists() const;

    std::optional<std::string> Read(const std::string& path, std::string& error) const override;
    bool Exists(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    bool Write(const std::string& path, const std::string& bytes, std::string& error) override;
    std::string Describe() const override;

private:
    // The file's place on disk when it stays inside the root (links resolved); nullopt otherwise.
    std::optional<std::filesystem::path> Resolve(const std::string& path, std::string& error) const;

    std::filesystem::path m_root;
};

} // namespace Tallowmere::Engine
