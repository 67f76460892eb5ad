#pragma once
// Paths of content files: relative to the content root, "/"-separated, never leaving the root. Every path
// that comes from content or from code goes through Normalize before it reaches a file system.

#include <optional>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {

class ContentPath {
public:
    // "levels/./a.json" -> "levels/a.json". Refuses (with the reason in `error`) empty paths, absolute
    // paths, drive letters, backslashes, ".." segments, control characters and overlong paths.
    static std::optional<std::string> Normalize(std::string_view path, std::string& error);
    // The same for a folder; "" and "." name the root itself.
    static std::optional<std::string> NormalizeFolder(std::string_view folder, std::string& error);
    // "a/b.json#id" -> path "a/b.json", id "id" (id empty when there is no '#').
    static void SplitId(std::string_view reference, std::string_view& path, std::string_view& id);
    // Whether `path` lies below `folder` (both normalized; "" is the root).
    static bool IsBelow(std::string_view path, std::string_view folder);
    // The file name without folder and extension: "levels/a.json" -> "a".
    static std::string Stem(std::string_view path);
};

} // namespace Tallowmere::Engine
