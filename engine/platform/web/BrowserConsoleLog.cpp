#include "engine/platform/web/BrowserConsoleLog.h"

#include <emscripten.h>

#include <string>

namespace Tallowmere::Engine::Web {

BrowserConsoleLog::BrowserConsoleLog() {
    Log::SetConsoleEnabled(false);
    Log::AddSink(this);
}

BrowserConsoleLog::~BrowserConsoleLog() {
    Log::RemoveSink(this);
    Log::SetConsoleEnabled(true);
}

void BrowserConsoleLog::Write(const LogEntry& entry) {
    std::string line = std::string(LogLevelName(entry.level)) + ": " + entry.text;
    if (!entry.context.empty()) line += " [" + entry.context + "]";
    const int level = static_cast<int>(entry.level);
    // clang-format off
    EM_ASM({
        const text = UTF8ToString($1);
        if ($0 == 2) console.error(text); else if ($0 == 1) console.warn(text); else console.log(text);
    }, level, line.c_str());
    // clang-format on
}

} // namespace Tallowmere::Engine::Web
