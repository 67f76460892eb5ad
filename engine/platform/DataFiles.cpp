#include "engine/platform/DataFiles.h"

#include "engine/core/Application.h"
#include "engine/platform/WriteFailures.h"
#include "engine/platform/detail/RegularFile.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tallowmere::Engine {

namespace fs = std::filesystem;

namespace {

// Shared by WriteAtomically, which appends it and the process id, and RemoveStaleTemporaries,
// which parses that form; change both together.
constexpr std::string_view kTempMarker = ".tmp-";

// Reads errno, so call it straight after the failed call, before another one can overwrite the
// value.
std::string ErrnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// write() may take only part of the bytes, so the loop moves on by what was accepted: of 10 bytes
// with 4 taken, the next call offers the last 6. A signal that interrupts the call is not a
// failure.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A rename or removal changes the folder's entry, which syncing the file alone does not flush.
// This is best effort: errors are not reported. An empty path, the parent of a bare file name,
// means the current folder.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// True when `path` lies inside `root` (both absolute and normalised); `root` itself counts.
bool IsInside(const fs::path& root, const fs::path& path) {
    // Compares whole path parts rather than text: against /data, /data2/x gives ../data2/x and is
    // refused, though the strings share a prefix.
    fs::path rel = path.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

bool NamesRoot(const fs::path& root, const fs::path& path) {
    fs::path rel = path.lexically_relative(root);
    return rel.empty() || rel == ".";
}

// Lets WriteText report its refusal once per chosen folder; UseFolder clears it.
bool g_refusalLogged = false;

struct FolderLock {
    int fd = -1;
    fs::path folder;
};
FolderLock g_lock;

// Takes the folder's lock. False when another process holds it (`holder` then names it when it can).
// A file system without locks (some network ones) lets the game go on as it would without a lock.
bool TakeLock(const fs::path& folder, std::string& holder) {
    if (g_lock.fd >= 0 && g_lock.folder == folder) return true;
    DataFiles::ReleaseFolder();
    const fs::path file = folder / DataFiles::kLockFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        if (taken) {
            char text[32] = {};
            ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            long pid = n > 0 ? std::strtol(text, nullptr, 10) : 0;
            if (pid > 0) holder = " (process " + std::to_string(pid) + ")";
        }
        ::close(fd);
        return !taken;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)WriteAll(fd, pid);
    g_lock = {fd, folder};
    return true;
}

} // namespace

void DataFiles::ReleaseFolder() {
    if (g_lock.fd >= 0) ::close(g_lock.fd);
    g_lock = {};
}

fs::path DataFiles::DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, and the choice falls through to HOME and then to the
    // current folder.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "tallowmere";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "tallowmere";
    return fs::current_path() / ".tallowmere";
}

bool DataFiles::UseFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    if (ec) absolute = folder;
    absolute = absolute.lexically_normal();
    Application::SetDataPath(absolute.string());
    g_refusalLogged = false;

    std::string reason;
    fs::create_directories(absolute, ec);
    if (ec) {
        reason = ec.message();
    } else if (!fs::is_directory(absolute, ec)) {
        reason = "it is not a folder";
    } else {
        std::string error;
        fs::path probe = absolute / ".write-test";
        if (!WriteAtomically(probe, "ok\n", &error)) {
            reason = error;
        } else {
            fs::remove(probe, ec);
        }
    }
    if (!reason.empty()) {
        Application::SetCanPersistData(false);
        Log::Error("Cannot write to the data folder " + absolute.string() + " (" + reason +
                   "). The game runs, but progress will not be kept.");
        return false;
    }
    std::string holder;
    if (!TakeLock(absolute, holder)) {
        // Two writers of one store would each save over the other's progress.
        Application::SetCanPersistData(false);
        Log::Warning("The data folder " + absolute.string() + " is in use by another instance of the game" +
                     holder + "; this one runs without saving.");
        return false;
    }
    Application::SetCanPersistData(true);
    RemoveStaleTemporaries(absolute);
    return true;
}

fs::path DataFiles::Folder() {
    return fs::path(Application::DataPath());
}

fs::path DataFiles::Resolve(std::string_view relative) {
    if (relative.empty()) throw std::invalid_argument("A data file needs a name");
    fs::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        throw std::invalid_argument("The path \"" + std::string(relative) +
                                    "\" is absolute; data files are named relative to the data folder");
    // Refuses each ".." part, even in a name such as a/../b that would end up inside the folder.
    for (const fs::path& part : rel) {
        if (part == "..")
            throw std::invalid_argument("The path \"" + std::string(relative) + "\" leaves the data folder");
    }
    std::error_code ec;
    fs::path root = fs::absolute(Folder(), ec).lexically_normal();
    fs::path full = (root / rel).lexically_normal();
    // Links inside the folder may point elsewhere: compare the resolved forms as well.
    fs::path realRoot = fs::weakly_canonical(root, ec);
    // When links cannot be resolved, the plain form stands in, so the check falls back to
    // comparing names.
    if (ec) realRoot = root;
    // weakly_canonical resolves the part of the path that exists, so a file about to be created
    // can be checked too.
    fs::path realFull = fs::weakly_canonical(full, ec);
    if (ec) realFull = full;
    if (!IsInside(root, full) || !IsInside(realRoot, realFull))
        throw std::invalid_argument("The path \"" + std::string(relative) + "\" leaves the data folder");
    // A name such as "." passes the inside check but means the folder itself.
    if (NamesRoot(root, full))
        throw std::invalid_argument("The path \"" + std::string(relative) + "\" names no file");
    // The path is returned with its links unresolved; the resolved forms serve only the check.
    return full;
}

bool DataFiles::Exists(std::string_view relative) {
    std::error_code ec;
    // A folder, or a path whose state cannot be read, counts as not existing; a bad name still
    // throws.
    return fs::is_regular_file(Resolve(relative), ec);
}

bool DataFiles::Delete(std::string_view relative) {
    fs::path path = Resolve(relative);
    std::error_code ec;
    // Removing a missing file sets no error, which is why that case counts as success.
    fs::remove(path, ec);
    if (ec) {
        Log::Error("Could not delete " + path.string() + ": " + ec.message());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool DataFiles::ReadText(std::string_view relative, std::string& out) {
    fs::path path = Resolve(relative);
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    std::string error;
    Detail::RegularFile file = Detail::RegularFile::Open(path, error);
    std::string text;
    if (!file.IsOpen() || !file.ReadAll(text, SIZE_MAX, error)) {
        Log::Error("Could not read " + path.string() + ": " + error);
        return false;
    }
    out = std::move(text);
    return true;
}

bool DataFiles::WriteText(std::string_view relative, std::string_view text) {
    fs::path path = Resolve(relative);
    if (!Application::CanPersistData()) {
        if (!g_refusalLogged) {
            g_refusalLogged = true;
            Log::Info("Saved data is not kept in this run; " + path.string() + " was not written.");
        }
        return false;
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::string error;
    if (!WriteAtomically(path, text, &error)) {
        WriteFailures::Report(kWriteFailureKind, error, "Could not write " + path.string() + ": " + error);
        return false;
    }
    return true;
}

bool DataFiles::WriteAtomically(const fs::path& file, std::string_view bytes, std::string* error) {
    // The temporary file sits beside its target because rename() cannot move a file between file
    // systems. The process id keeps two processes from sharing one.
    fs::path temp = file;
    temp += std::string(kTempMarker) + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, ErrnoText("cannot create the temporary file"));
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    // The message is built before close() below can change errno.
    if (!ok) SetError(error, ErrnoText("cannot write the temporary file"));
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        SetError(error, ErrnoText("cannot flush the temporary file"));
    }
    // Closes the descriptor after a failed write as well; the order of the test keeps the first
    // error's text.
    if (::close(fd) != 0 && ok) {
        ok = false;
        SetError(error, ErrnoText("cannot close the temporary file"));
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        SetError(error, ErrnoText("cannot rename the temporary file"));
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

fs::path DataFiles::KeepAside(const fs::path& file) {
    fs::path target = AsideName(file);
    if (::rename(file.c_str(), target.c_str()) != 0) return {};
    SyncFolder(file.parent_path());
    return target;
}

fs::path DataFiles::AsideName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    fs::path base = file;
    base += std::string(".damaged-") + stamp;
    fs::path target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    return target;
}

void DataFiles::RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        size_t at = name.rfind(kTempMarker);
        if (at == std::string::npos) continue;
        std::string digits = name.substr(at + kTempMarker.size());
        // Only a purely numeric ending is taken as a process id, so a file named notes.tmp-old is
        // left alone.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        long pid = std::strtol(digits.c_str(), nullptr, 10);
        if (pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 sends nothing and only tests whether the process exists. Other errors than
        // ESRCH, such as lacking permission to signal it, mean it may be alive and still writing,
        // so its file stays.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue; // still running
        std::error_code removeError;
        fs::remove(it->path(), removeError);
    }
}

} // namespace Tallowmere::Engine
