/*
 * Turns path text from content into one canonical form relative to the content root and answers
 * questions about such text, without touching a file system. Both normalizers run the same
 * routine, which refuses bad input, splits the rest at '/', drops empty and "." parts and joins
 * what is left. The folder test and the stem are plain text operations and do no checking of their
 * own.
 */
#include "engine/content/ContentPath.h"

#include <vector>

namespace Tallowmere::Engine {

namespace {
constexpr size_t kMaxPathLength = 1024;

std::optional<std::string> NormalizeImpl(std::string_view path, std::string& error, bool folder) {
    if (path.size() > kMaxPathLength) {
        error = "the path is longer than " + std::to_string(kMaxPathLength) + " characters";
        return std::nullopt;
    }
    if (path.empty() && !folder) {
        error = "the path is empty";
        return std::nullopt;
    }
    for (char c : path) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
        // be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            error = "the path contains a control character";
            return std::nullopt;
        }
        if (c == '\\') {
            error = "the path contains a backslash; content paths use '/'";
            return std::nullopt;
        }
    }
    if (!path.empty() && path.front() == '/') {
        error = "absolute paths are refused; give a path relative to the content root";
        return std::nullopt;
    }
    // Catches "c:/a.json" and also "c:a.json", which the leading slash test lets through.
    if (path.size() >= 2 && path[1] == ':') {
        error = "absolute paths are refused; give a path relative to the content root";
        return std::nullopt;
    }
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The "<=" allows a last pass at the very end of the text, where substr still gives a valid
    // empty part. "levels//./a.json" splits into "levels", "", "." and "a.json", and two of them
    // are kept.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            error = "the path leaves the content root ('..' is refused)";
            return std::nullopt;
        }
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    if (parts.empty() && !folder) {
        error = "the path names no file";
        return std::nullopt;
    }
    // Splitting loses a trailing slash, so "levels/" would come out as the file "levels"; the
    // original text is asked instead.
    if (!folder && !path.empty() && path.back() == '/') {
        error = "the path names a folder, not a file";
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '/';
        out += parts[i];
    }
    return out;
}
} // namespace

std::optional<std::string> ContentPath::Normalize(std::string_view path, std::string& error) {
    return NormalizeImpl(path, error, false);
}

std::optional<std::string> ContentPath::NormalizeFolder(std::string_view folder, std::string& error) {
    return NormalizeImpl(folder, error, true);
}

void ContentPath::SplitId(std::string_view reference, std::string_view& path, std::string_view& id) {
    // The first '#' splits, so "a.json#b#c" gives the id "b#c".
    size_t hash = reference.find('#');
    if (hash == std::string_view::npos) {
        path = reference;
        id = {};
    } else {
        path = reference.substr(0, hash);
        id = reference.substr(hash + 1);
    }
}

bool ContentPath::IsBelow(std::string_view path, std::string_view folder) {
    if (folder.empty()) return true;
    // The slash test keeps "levels2/a.json" from counting as below "levels". The size test comes
    // first to keep the index in range, and it means a folder is not below itself.
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}

std::string ContentPath::Stem(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    // Only the last extension goes: "a.tar.json" gives "a.tar". A leading dot is part of the name,
    // so ".json" stays whole.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

} // namespace Tallowmere::Engine
