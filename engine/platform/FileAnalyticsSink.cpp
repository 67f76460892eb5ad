#include "engine/platform/FileAnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/platform/WriteFailures.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Tallowmere::Engine {

FileAnalyticsSink::FileAnalyticsSink(std::string path, WriteFunction write)
    : m_path(std::move(path)), m_write(std::move(write)) {
    if (!m_write) m_write = [](int fd, const void* bytes, size_t count) { return ::write(fd, bytes, count); };
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (m_fd < 0) Log::Error("Could not open the analytics file " + m_path + ": " + std::strerror(errno));
}

FileAnalyticsSink::~FileAnalyticsSink() {
    if (m_fd >= 0) ::close(m_fd);
}

std::string FileAnalyticsSink::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::json line;
    line["event"] = event.name;
    // Only progression events carry status, world and level; other events omit these fields
    // instead of writing defaults.
    if (event.name == "progression") {
        line["status"] = ProgressionStatusName(event.status);
        line["world"] = event.world;
        line["level"] = event.level;
    }
    line["frame"] = event.frame;
    line["time"] = event.time;
    // dump() escapes line breaks inside texts, so one event stays one line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void FileAnalyticsSink::Write(const AnalyticsEvent& event) {
    if (m_fd < 0) return;
    const std::string line = ToJsonLine(event) + "\n";
    // The data folder is locked to this process, so nobody else appends between here and a cut back.
    const off_t before = ::lseek(m_fd, 0, SEEK_END);
    if (before < 0) {
        Fail(std::strerror(errno));
        return;
    }
    size_t written = 0;
    while (written < line.size()) {
        ssize_t n = m_write(m_fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string reason = n < 0 ? std::strerror(errno) : "nothing was written";
            if (::ftruncate(m_fd, before) != 0) {
                // Half a line stays: every later line would be glued to it, so the file takes no more.
                Log::Error("Could not cut the analytics file " + m_path + " back after a failed write (" +
                           std::strerror(errno) + "); no more events are written to it.");
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            Fail(reason);
            return;
        }
        written += static_cast<size_t>(n);
    }
}

void FileAnalyticsSink::Fail(const std::string& reason) {
    WriteFailures::Report(kFailureKind, reason,
                          "Could not append to the analytics file " + m_path + " (" + reason +
                              "); the event was not kept");
}

} // namespace Tallowmere::Engine
