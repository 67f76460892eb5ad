#pragma once
// Appends every analytics event as one JSON object on one line to a file. The file is a log: each line is
// appended whole or not at all. A write that fails part way (a full disk) is cut back to the length the
// file had before it, so the file never holds half an event or two events glued on one line; a failure is
// logged once per kind (WriteFailures) and counted after that.

#include "engine/platform/AnalyticsSink.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace Tallowmere::Engine {

class FileAnalyticsSink final : public AnalyticsSink {
public:
    // How the sink writes to its file: write(2) unless a test hands in a disk that fills up.
    using WriteFunction = std::function<ssize_t(int fd, const void* bytes, size_t count)>;
    static constexpr std::string_view kFailureKind = "appending analytics events";

    explicit FileAnalyticsSink(std::string path, WriteFunction write = {});
    ~FileAnalyticsSink() override;
    FileAnalyticsSink(const FileAnalyticsSink&) = delete;
    FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }
    void Write(const AnalyticsEvent& event) override;

    // The line for one event, without the line break.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    void Fail(const std::string& reason);

    std::string m_path;
    WriteFunction m_write;
    int m_fd = -1;
};

} // namespace Tallowmere::Engine
