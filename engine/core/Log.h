#pragma once
// The engine log: information, warning and error lines, each optionally with an object as context.
// Lines go to every attached sink; the console sink is attached from the start.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level); // "info", "warning", "error"

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    // Name of the context object when one was given (its default text), else empty.
    std::string context;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Log {
public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    // Sinks are not owned; remove a sink before it is destroyed.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

    // The console sink writes "LEVEL: TEXT" to stderr for lines at or above this level.
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

// Writes every line as "LEVEL TEXT" to a file, flushed line by line.
class FileLogSink final : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    bool IsOpen() const { return m_file != nullptr; }
    void Write(const LogEntry& entry) override;

private:
    std::FILE* m_file = nullptr;
};

// Keeps every line in memory, for tests. Attaches itself while it lives.
class MemoryLogSink final : public LogSink {
public:
    MemoryLogSink();
    ~MemoryLogSink() override;
    MemoryLogSink(const MemoryLogSink&) = delete;
    MemoryLogSink& operator=(const MemoryLogSink&) = delete;

    void Write(const LogEntry& entry) override { entries.push_back(entry); }
    // Number of lines whose text equals `text` (at any level when level is not given).
    int Count(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    int CountLevel(LogLevel level) const;
    // Whether some line contains `part`.
    bool Contains(std::string_view part) const;
    bool Contains(LogLevel level, std::string_view part) const;
    void Clear() { entries.clear(); }

    std::vector<LogEntry> entries;
};

} // namespace Tallowmere::Engine
