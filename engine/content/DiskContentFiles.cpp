/*
 * Reads, lists and writes content files below one root folder on disk. Read, Exists and Write
 * first pass the path to Resolve, which follows links and refuses a place outside the root, and
 * then work on the resolved place. List walks a folder and returns sorted paths relative to the
 * root. Read and Write report a failure as text in `error`, while Exists and List just give false
 * or an empty list.
 */
#include "engine/content/DiskContentFiles.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace Tallowmere::Engine {

namespace fs = std::filesystem;

namespace {
// Compares whole path elements rather than text, so "/data/content2" is not inside
// "/data/content".
bool IsInside(const fs::path& path, const fs::path& root) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue; // a trailing separator
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}
} // namespace

DiskContentFiles::DiskContentFiles(fs::path root) : m_root(std::move(root)) {}

bool DiskContentFiles::RootExists() const {
    std::error_code ec;
    return fs::is_directory(m_root, ec);
}

std::optional<fs::path> DiskContentFiles::Resolve(const std::string& path, std::string& error) const {
    std::error_code ec;
    // The root is resolved as well, because a root that is itself reached through a link would
    // otherwise match none of its own files.
    fs::path root = fs::weakly_canonical(m_root, ec);
    if (ec) {
        error = "the content root '" + m_root.string() + "' cannot be read";
        return std::nullopt;
    }
    // The weak form accepts a path whose last parts do not exist yet, which Write needs for a new
    // file.
    fs::path full = fs::weakly_canonical(m_root / path, ec);
    if (ec) {
        error = "the file cannot be read";
        return std::nullopt;
    }
    if (!IsInside(full, root)) {
        error = "the path leads out of the content root through a link";
        return std::nullopt;
    }
    return full;
}

std::optional<std::string> DiskContentFiles::Read(const std::string& path, std::string& error) const {
    auto full = Resolve(path, error);
    if (!full) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*full, ec)) {
        error = fs::exists(*full, ec) ? "the path is not a file" : "there is no such file";
        return std::nullopt;
    }
    uintmax_t size = fs::file_size(*full, ec);
    if (ec) {
        error = "the file cannot be read";
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) {
        error = "the file is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) + " MiB";
        return std::nullopt;
    }
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        error = "the file cannot be opened";
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // Cuts the buffer to what was really read, in case the file shrank after its size was taken.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

bool DiskContentFiles::Exists(const std::string& path) const {
    std::string error;
    auto full = Resolve(path, error);
    std::error_code ec;
    return full && fs::is_regular_file(*full, ec);
}

std::vector<std::string> DiskContentFiles::List(const std::string& folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path start = m_root / folder;
    if (!fs::is_directory(start, ec)) return out;
    // Links to folders are not followed: a linked folder outside the root is never walked.
    for (auto it = fs::recursive_directory_iterator(start, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // A separate code, because the loop stops on `ec`: a failed query about one entry must not
        // end the walk.
        std::error_code fileEc;
        if (it->is_directory(fileEc)) continue;
        fs::path relative = it->path().lexically_relative(m_root);
        // The generic form uses '/' on every platform, as content paths do.
        out.push_back(relative.generic_string());
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// Writes "a.json.tmp" first, copies an existing "a.json" to "a.json.bak" and then renames the
// temporary file into place. A failure at any step before the rename leaves the old file as it
// was.
bool DiskContentFiles::Write(const std::string& path, const std::string& bytes, std::string& error) {
    auto full = Resolve(path, error);
    if (!full) return false;
    std::error_code ec;
    // The result is not tested here; a folder that could not be made shows up when the temporary
    // file fails to open.
    fs::create_directories(full->parent_path(), ec);
    fs::path temp = *full;
    temp += ".tmp";
    {
        // The enclosing block closes the stream before the rename, since Windows does not normally
        // rename a file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "the temporary file cannot be created";
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "the temporary file cannot be written";
            fs::remove(temp, ec);
            return false;
        }
    }
    if (fs::exists(*full, ec)) {
        fs::path backup = *full;
        backup += ".bak";
        fs::copy_file(*full, backup, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            // The message is taken from `ec` before the clean-up overwrites it.
            error = "the backup cannot be written: " + ec.message();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, *full, ec);
    if (ec) {
        error = "the file cannot be replaced: " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::string DiskContentFiles::Describe() const {
    return m_root.string();
}

} // namespace Tallowmere::Engine
