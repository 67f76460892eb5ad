#pragma once
// Reading a file that must be a plain file: the input files, the preference store and the data files.
// A folder, a device, a FIFO or a socket is refused when it is opened, without blocking (a FIFO with no
// writer would hang an open or a read, and a device such as /dev/zero never ends). Owns its descriptor.
//
//   std::string error;
//   RegularFile file = RegularFile::Open(path, error);   // error: "it is a folder, not a file"...
//   if (file.IsOpen() && file.ReadAll(text, kMaxBytes, error)) { ... }

#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace Tallowmere::Engine::Detail {

class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // A closed file and the reason when the path cannot be opened or is not a regular file.
    static RegularFile Open(const std::filesystem::path& path, std::string& error);

    bool IsOpen() const { return m_fd >= 0; }
    // The size when it was opened.
    size_t Size() const { return m_size; }
    // Like read(2), retrying interrupted reads: the bytes read, 0 at the end, -1 with errno set.
    ssize_t Read(char* buffer, size_t count);
    // The whole file; false with the reason when it cannot be read or holds more than `maxBytes`.
    bool ReadAll(std::string& out, size_t maxBytes, std::string& error);

private:
    int m_fd = -1;
    size_t m_size = 0;
};

// "a folder", "a device", "a FIFO", "a socket", "a link" or "not a plain file" for a st_mode.
const char* DescribeFileType(mode_t mode);

// "12 bytes", "3 KiB", "42 MiB": sizes in messages.
std::string DescribeSize(size_t bytes);

} // namespace Tallowmere::Engine::Detail
