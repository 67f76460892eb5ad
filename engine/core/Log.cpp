#include "engine/core/Log.h"

#include "engine/core/Object.h"
#include "engine/core/Utf8Text.h"

#include <algorithm>

namespace Tallowmere::Engine {

namespace {

struct LogState {
    std::vector<LogSink*> sinks;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
};

LogState& State() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Info(std::string_view text, const Object* context) {
    Write(LogLevel::Info, text, context);
}
void Log::Warning(std::string_view text, const Object* context) {
    Write(LogLevel::Warning, text, context);
}
void Log::Error(std::string_view text, const Object* context) {
    Write(LogLevel::Error, text, context);
}

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogEntry entry;
    entry.level = level;
    // Texts often carry what a file held; a log line is valid UTF-8 whatever that was.
    entry.text = Text::EscapeInvalidUtf8(text);
    if (context) entry.context = Text::EscapeInvalidUtf8(context->ToString());
    LogState& state = State();
    if (state.consoleEnabled && level >= state.consoleLevel) {
        if (entry.context.empty()) {
            std::fprintf(stderr, "%s: %s\n", LogLevelName(level), entry.text.c_str());
        } else {
            std::fprintf(stderr, "%s: %s [%s]\n", LogLevelName(level), entry.text.c_str(),
                         entry.context.c_str());
        }
    }
    // A sink may remove itself while writing: walk a copy.
    std::vector<LogSink*> sinks = state.sinks;
    for (LogSink* sink : sinks)
        sink->Write(entry);
}

void Log::AddSink(LogSink* sink) {
    // Duplicates are not filtered: a sink added twice gets each line twice, and one RemoveSink
    // call drops both entries.
    if (sink) State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

FileLogSink::FileLogSink(const std::string& path) {
    // Mode "w" empties an existing file. If opening fails, m_file is null and Write does nothing.
    m_file = std::fopen(path.c_str(), "w");
}

FileLogSink::~FileLogSink() {
    if (m_file) std::fclose(m_file);
}

void FileLogSink::Write(const LogEntry& entry) {
    if (!m_file) return;
    std::fprintf(m_file, "%s %s\n", LogLevelName(entry.level), entry.text.c_str());
    // Hands the line to the system at once, so a later crash of the process does not lose it.
    std::fflush(m_file);
}

MemoryLogSink::MemoryLogSink() {
    Log::AddSink(this);
}
MemoryLogSink::~MemoryLogSink() {
    Log::RemoveSink(this);
}

// Matches the whole text: after a line "load failed", Count("load") is 0 while Contains("load") is
// true.
int MemoryLogSink::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.text == text; }));
}

int MemoryLogSink::Count(LogLevel level, std::string_view text) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text == text;
    }));
}

int MemoryLogSink::CountLevel(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

bool MemoryLogSink::Contains(std::string_view part) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.text.find(part) != std::string::npos; });
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view part) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(part) != std::string::npos;
    });
}

} // namespace Tallowmere::Engine
