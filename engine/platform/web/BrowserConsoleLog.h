#pragma once
// A log sink that writes every engine log line to the browser's console at its own level (console.log,
// console.warn, console.error), as "LEVEL: TEXT", the same text the native console sink writes to
// stderr. The web shell attaches it and turns the stderr sink off. Browser build only.

#include "engine/core/Log.h"

namespace Tallowmere::Engine::Web {

class BrowserConsoleLog final : public LogSink {
public:
    BrowserConsoleLog();
    ~BrowserConsoleLog() override;
    BrowserConsoleLog(const BrowserConsoleLog&) = delete;
    BrowserConsoleLog& operator=(const BrowserConsoleLog&) = delete;

    void Write(const LogEntry& entry) override;
};

} // namespace Tallowmere::Engine::Web
