#pragma once
// Where content files come from: a folder on disk (the game, check-content) or memory (tests, the fuzzer).
// Every path given here is already normalized by ContentPath (relative, no ".."). Reads are bounded in
// size, so a hostile file costs bounded memory.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

class ContentFiles {
public:
    static constexpr size_t kMaxFileBytes = 4u * 1024u * 1024u;

    virtual ~ContentFiles() = default;

    // The file's bytes, or nullopt with the reason in `error` (missing, too large, outside the root).
    virtual std::optional<std::string> Read(const std::string& path, std::string& error) const = 0;
    virtual bool Exists(const std::string& path) const = 0;
    // Every file below `folder` ("" for the root), recursively, in path order. A file that cannot be
    // used (a link leading out of the root) is listed too, so that reading it reports why.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    // Replaces a file: a temporary file first, then a rename; the previous version is kept as
    // "<path>.bak". Only authoring tools write content. False with the reason in `error`.
    virtual bool Write(const std::string& path, const std::string& bytes, std::string& error) = 0;
    // The root, for messages ("content", "(memory)").
    virtual std::string Describe() const = 0;
};

} // namespace Tallowmere::Engine
