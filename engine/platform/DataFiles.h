#pragma once
// Files inside the data folder (Application::DataPath()): create, open, test and delete them, and keep
// typed records as JSON. Every write goes to a temporary file that is flushed to disk and then renamed
// over the old one, so a crash leaves the old file or the new one, never a broken one. Paths are
// relative to the data folder; a path that would leave it is refused with std::invalid_argument.
// Static and process-wide: the app shell chooses the folder once at start (UseFolder).

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace Tallowmere::Engine {

class DataFiles {
public:
    // Failed writes are logged once per reason and counted (WriteFailures).
    static constexpr std::string_view kWriteFailureKind = "writing data files";

    // --- The data folder ---
    // $XDG_DATA_HOME/tallowmere, else ~/.local/share/tallowmere.
    static std::filesystem::path DefaultFolder();
    // Makes the folder the data folder: creates it, checks that it can be written, takes its lock and sets
    // Application::DataPath() and CanPersistData(). A folder that cannot be written is reported as an
    // error, one that another process holds (a second instance of the game) as a warning; either way the
    // game goes on and keeps nothing. Returns whether this process may write the folder.
    static bool UseFolder(const std::filesystem::path& folder);
    static std::filesystem::path Folder();
    // The lock file: an advisory lock (flock) held by the process that writes the folder, released when it
    // exits, however it ends. It holds that process's id.
    static constexpr std::string_view kLockFileName = ".lock";
    // Lets go of the folder's lock (a process that forked, a test); nothing else changes.
    static void ReleaseFolder();

    // The absolute path of a file inside the data folder. Throws std::invalid_argument for an empty or
    // absolute path and for one that leaves the folder ("..", or a link that points outside).
    static std::filesystem::path Resolve(std::string_view relative);

    // --- Files (relative paths) ---
    static bool Exists(std::string_view relative);
    // Returns whether the file is gone (true also when there was none).
    static bool Delete(std::string_view relative);
    // False when the file does not exist (silently) or cannot be read (logged).
    static bool ReadText(std::string_view relative, std::string& out);
    // Creates or replaces the file through a temporary file and a rename; makes missing folders. Refused
    // (false, logged once) when saved data cannot be kept.
    static bool WriteText(std::string_view relative, std::string_view text);

    // --- Typed records ---
    // The file holds {"type": NAME, "data": RECORD}; NAME is T::kRecordType when T declares one, else the
    // type's name. T converts through nlohmann::json (to_json / from_json, or the
    // NLOHMANN_DEFINE_TYPE_* macros), so what comes back is always a T, never a loose object graph.
    template <class T>
    static bool SaveRecord(std::string_view relative, const T& record);
    // False when the file does not exist; false with an error line when it cannot be read, is not JSON,
    // holds another type or does not convert to a T. `out` is only changed on success.
    template <class T>
    static bool TryLoadRecord(std::string_view relative, T& out);
    template <class T>
    static std::string RecordType();

    // --- Absolute paths (the preference store, tools) ---
    // Writes `bytes` to `file` through "<file>.tmp-<pid>": write, fsync, rename, fsync the folder.
    static bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                                std::string* error = nullptr);
    // Renames a damaged file to AsideName(file); returns the new path, or an empty path when the rename
    // failed.
    static std::filesystem::path KeepAside(const std::filesystem::path& file);
    // "<file>.damaged-<UTC time>", with a counter when that exists already.
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    // Removes temporary files left in the folder by processes that no longer run.
    static void RemoveStaleTemporaries(const std::filesystem::path& folder);
};

template <class T>
std::string DataFiles::RecordType() {
    if constexpr (requires { T::kRecordType; }) {
        return std::string(T::kRecordType);
    } else {
        return ShortTypeName(typeid(T));
    }
}

template <class T>
bool DataFiles::SaveRecord(std::string_view relative, const T& record) {
    nlohmann::json doc;
    try {
        doc["type"] = RecordType<T>();
        doc["data"] = record;
    } catch (const std::exception& e) {
        Log::Error("Could not write a " + RecordType<T>() + " record to " + std::string(relative) + ": " +
                   e.what());
        return false;
    }
    return WriteText(relative, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

template <class T>
bool DataFiles::TryLoadRecord(std::string_view relative, T& out) {
    std::string text;
    if (!ReadText(relative, text)) return false;
    const std::string type = RecordType<T>();
    try {
        nlohmann::json doc = nlohmann::json::parse(text);
        if (!doc.is_object() || !doc.contains("type") || !doc.contains("data"))
            throw std::invalid_argument("it is not a typed record");
        if (!doc["type"].is_string() || doc["type"].get<std::string>() != type)
            throw std::invalid_argument("it holds a " + doc["type"].dump() + " record, not a " + type);
        T value = doc["data"].get<T>();
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        Log::Error("Could not read the " + type + " record in " + std::string(relative) + ": " + e.what());
        return false;
    }
}

} // namespace Tallowmere::Engine
