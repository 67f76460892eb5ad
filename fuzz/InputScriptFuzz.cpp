// Fuzz target for input files: the input is an input file (a header and events, one JSON object a line).
// It is read from memory and from a file (the two readers must agree, line for line), every event must
// read back from its own text, and a script that reads is played into a world for a bounded number of
// frames. An exception other than the reader's own refusal, a crash, a leak, undefined behaviour or a
// disagreement is a finding.

#include "engine/core/Application.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

using namespace Tallowmere::Engine;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMaxFrames = 240;

const fs::path& File() {
    static const fs::path file = [] {
        Application::SetHeadless(true);
        Log::SetConsoleEnabled(false);
        return fs::temp_directory_path() / ("tallowmere-fuzz-input-" + std::to_string(::getpid()) + ".jsonl");
    }();
    return file;
}

// The script, or the error text of its refusal.
std::optional<InputScript> Read(const std::string& text, std::string& error, bool fromFile) {
    try {
        if (!fromFile) return InputScript::Parse(text, "input");
        {
            std::ofstream out(File(), std::ios::binary | std::ios::trunc);
            out << text;
        }
        return InputScript::Load(File().string());
    } catch (const std::invalid_argument& e) {
        error = e.what();
        return std::nullopt;
    }
}

bool SameEvents(const InputScript& a, const InputScript& b) {
    if (a.Events().size() != b.Events().size() || a.QuitFrame() != b.QuitFrame() ||
        a.LastFrame() != b.LastFrame())
        return false;
    for (size_t i = 0; i < a.Events().size(); ++i)
        if (a.Events()[i].ToJsonLine() != b.Events()[i].ToJsonLine()) return false;
    return a.Header().ToJsonLine() == b.Header().ToJsonLine();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string memoryError, fileError;
    std::optional<InputScript> script = Read(text, memoryError, false);
    std::optional<InputScript> loaded = Read(text, fileError, true);
    // The same text from memory or from a file: the same script, or the same refusal (the file's name aside).
    if (script.has_value() != loaded.has_value()) std::abort();
    if (!script) {
        const std::string place = memoryError.substr(memoryError.find(':'));
        if (fileError.substr(fileError.find(':', File().string().size())) != place) std::abort();
        return 0;
    }
    if (!SameEvents(*script, *loaded)) std::abort();

    // Every event reads back from its own line.
    for (const InputEvent& e : script->Events()) {
        const std::string line = e.ToJsonLine();
        if (InputEvent::FromJsonLine(line).ToJsonLine() != line) std::abort();
    }

    // Played into a world: focus lines pause and save, so nothing may be kept.
    Application::ResetRunState();
    Application::SetHeadless(true);
    Application::SetCanPersistData(false);
    {
        World world;
        Host host(world);
        host.SetFixedDelta(1.0 / 60.0);
        world.AddModule(std::make_unique<InputFeed>(std::move(*script)));
        const uint64_t frames = std::min<uint64_t>(loaded->LastFrame() + 2, kMaxFrames);
        for (uint64_t i = 0; i < frames; ++i)
            host.RunFrame();
    }
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    return 0;
}
