/*
 * Turns analytics events into JSON lines and appends them to a file whose descriptor stays open
 * for the sink's lifetime. When the file cannot be opened, the constructor logs it once and later
 * events are dropped silently.
 */
#include "engine/platform/FileAnalyticsSink.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Tallowmere::Engine {

FileAnalyticsSink::FileAnalyticsSink(std::string path) : m_path(std::move(path)) {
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
    std::string line = ToJsonLine(event) + "\n";
    // One write with O_APPEND: lines from this process never interleave or tear apart.
    ssize_t n;
    do {
        // The line break is already part of the buffer, so it cannot be separated from its line by
        // a second call.
        n = ::write(m_fd, line.data(), line.size());
    } while (n < 0 && errno == EINTR);
    // A short write counts as a failure too. Only the first one is logged, so a full disk does not
    // flood the log.
    if (n != static_cast<ssize_t>(line.size()) && !m_errorLogged) {
        m_errorLogged = true;
        Log::Error("Could not append to the analytics file " + m_path + ": " + std::strerror(errno));
    }
}

} // namespace Tallowmere::Engine
