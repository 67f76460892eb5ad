#include "engine/platform/detail/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Tallowmere::Engine::Detail {

RegularFile::~RegularFile() {
    if (m_fd >= 0) ::close(m_fd);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_size(std::exchange(other.m_size, 0)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

RegularFile RegularFile::Open(const std::filesystem::path& path, std::string& error) {
    RegularFile file;
    // O_NONBLOCK: opening a FIFO must not wait for a writer. It has no effect on a regular file.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = std::string("cannot be read (") + std::strerror(errno) + ")";
        ::close(fd);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        error = std::string("it is ") + DescribeFileType(info.st_mode) + ", not a file";
        ::close(fd);
        return file;
    }
    file.m_fd = fd;
    file.m_size = static_cast<size_t>(info.st_size);
    return file;
}

ssize_t RegularFile::Read(char* buffer, size_t count) {
    ssize_t n;
    do {
        n = ::read(m_fd, buffer, count);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool RegularFile::ReadAll(std::string& out, size_t maxBytes, std::string& error) {
    if (m_size > maxBytes) {
        error = "it holds " + DescribeSize(m_size) + ", more than the " + DescribeSize(maxBytes) + " allowed";
        return false;
    }
    std::string text;
    text.reserve(m_size);
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = Read(buffer, sizeof buffer);
        if (n < 0) {
            error = std::string("cannot be read (") + std::strerror(errno) + ")";
            return false;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (text.size() + static_cast<size_t>(n) > maxBytes) {
            error = "it holds more than the " + DescribeSize(maxBytes) + " allowed";
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    out = std::move(text);
    return true;
}

const char* DescribeFileType(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
    return "not a plain file";
}

std::string DescribeSize(size_t bytes) {
    constexpr size_t kKiB = 1024, kMiB = 1024 * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= 10 * kMiB) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    if (bytes >= 10 * kKiB) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace Tallowmere::Engine::Detail
