#pragma once
// Appends every analytics event as one JSON object on one line to a file. The file is a log: each line is
// written with a single append, so a crash can at most lose the line being written.

#include "engine/platform/AnalyticsSink.h"

#include <string>

namespace Tallowmere::Engine {

class FileAnalyticsSink final : public AnalyticsSink {
public:
    explicit FileAnalyticsSink(std::string path);
    ~FileAnalyticsSink() override;
    FileAnalyticsSink(const FileAnalyticsSink&) = delete;
    FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }
    void Write(const AnalyticsEvent& event) override;

    // The line for one event, without the line break.
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    std::string m_path;
    int m_fd = -1;
    bool m_errorLogged = false;
};

} // namespace Tallowmere::Engine
