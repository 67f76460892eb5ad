#include "engine/platform/AppShell.h"

#include "engine/core/Application.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Utf8Text.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SoundBank.h"
#include "engine/platform/WriteFailures.h"
#include "engine/platform/detail/SdlAudioOutput.h"
#include "engine/platform/detail/SdlGamepadRumble.h"
#include "engine/platform/detail/SdlInputTranslator.h"
#include "engine/platform/detail/SdlVideo.h"
#include "engine/render/Image.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace Tallowmere::Engine {

using Clock = std::chrono::steady_clock;
using Mode = LaunchOptions::Mode;

namespace {

// Written by the signal handler and polled by the loop. The handler does nothing else, because
// little more than an atomic store is allowed there.
std::atomic<bool> g_stopSignal{false};

extern "C" void OnStopSignal(int) {
    g_stopSignal.store(true);
}

// SIGINT and SIGTERM end the run after the frame, so the preferences are saved as at any quit.
class StopSignals {
public:
    StopSignals() {
        // Cleared before the handlers go in, so a signal left over from an earlier run does not
        // end this one at once.
        g_stopSignal.store(false);
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_oldInt);
        sigaction(SIGTERM, &action, &m_oldTerm);
    }
    ~StopSignals() {
        sigaction(SIGINT, &m_oldInt, nullptr);
        sigaction(SIGTERM, &m_oldTerm, nullptr);
    }

private:
    struct sigaction m_oldInt {};
    struct sigaction m_oldTerm {};
};

// Keeps a log sink attached for one scope; a null sink makes both ends do nothing. Run declares it
// after the sink's owner, so it is destroyed first and the log lets go of the pointer before the
// sink is freed.
class LogFileAttachment {
public:
    explicit LogFileAttachment(FileLogSink* sink) : m_sink(sink) {
        if (m_sink) Log::AddSink(m_sink);
    }
    ~LogFileAttachment() {
        if (m_sink) Log::RemoveSink(m_sink);
    }

private:
    FileLogSink* m_sink;
};

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

const char* ModeName(Mode mode) {
    switch (mode) {
    case Mode::Window:
        return "in a window";
    case Mode::Offscreen:
        return "offscreen";
    case Mode::Headless:
        return "headless";
    case Mode::Auto:
        break;
    }
    return "?";
}

} // namespace

// What a window run needs from SDL; absent parts stay empty (headless runs open none of it).
struct SdlParts {
    Detail::SdlVideo video;
    Detail::SdlInputTranslator translator;
    std::unique_ptr<Detail::SdlAudioOutput> audio;
    std::unique_ptr<Detail::SdlGamepadRumble> rumble;
    bool initialised = false;
    std::vector<InputEvent> translated;

    ~SdlParts() {
        rumble.reset();
        if (audio) AudioSystem::SetOutput(nullptr);
        audio.reset();
        video.Close();
        if (initialised) SDL_Quit();
    }
};

// One run, from opening its files to saving at the end. The steps are in the order Run() takes them.
class AppShell::Session {
public:
    explicit Session(AppShell& shell) : m_shell(shell), m_options(shell.m_options) {}
    int Run();

private:
    // Before the run: the log, input and record files, and what a recording's header settles.
    int OpenFiles();
    void TakeRecordedSettings();
    // False when the mode asked for cannot be (reported): a window without a display.
    bool ResolveMode();
    void StartServices();
    // The window or offscreen target; false when the run must end (reported).
    bool OpenVideo();
    void OpenAudio();
    // The world, its input feed and the game's content; the exit code when that failed (reported): 1 when
    // the content could not be built, 2 when a launch option did not fit it.
    int BuildWorld();

    // The frames.
    void RunFrames();
    double NextDelta(uint64_t next, Clock::time_point start);
    bool IsLastFrame() const;
    void SaveScreenshot(uint64_t frame);
    void WaitForNextFrame();
    void Finish();

    // The platform's events.
    void Pump(bool wait);
    void Handle(const SDL_Event& e);
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void UpdatePause();
    void ApplyVSync();
    // Something outside the game ended the run (the window closed, a signal): replays end there too.
    void ExternalQuit();
    void RecordQuit();

    // Errors before the run: once on stderr, and in the log file when there is one.
    void ReportError(const std::string& raw);

    AppShell& m_shell;
    LaunchOptions m_options; // the shell's, with what a recording settles
    std::unique_ptr<FileLogSink> m_logFile;
    std::optional<LogFileAttachment> m_logAttachment;
    std::optional<InputScript> m_script;
    std::unique_ptr<InputRecorder> m_recorder;
    InputScriptHeader m_header;
    std::unique_ptr<SdlParts> m_sdl;
    std::optional<StopSignals> m_stopSignals;
    std::unique_ptr<World> m_world;
    std::unique_ptr<Host> m_host;
    InputFeed* m_feed = nullptr;

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_focused = true;
    bool m_minimised = false;
    bool m_paused = false;
    bool m_virtualClock = false;
    bool m_recordedQuit = false;
    int m_vsync = -1;
    int m_exitCode = 0;
    bool m_first = true;
    Clock::time_point m_lastStart{};
    Clock::time_point m_due{};
};

AppShell::AppShell(LaunchOptions options) : m_options(std::move(options)) {}
AppShell::~AppShell() = default;

void AppShell::SetContentBuilder(std::function<void(World&)> build) {
    m_build = std::move(build);
}

int AppShell::Run() {
    Session session(*this);
    return session.Run();
}

int AppShell::Session::Run() {
    if (int code = OpenFiles()) return code;
    TakeRecordedSettings();
    if (!ResolveMode()) return 2;
    StartServices();
    m_sdl = std::make_unique<SdlParts>();
    m_stopSignals.emplace();
    if (!OpenVideo()) return 1;
    OpenAudio();
    SoundBank::Load();
    if (int code = BuildWorld()) return code;
    RunFrames();
    Finish();
    return m_exitCode;
}

int AppShell::Session::OpenFiles() {
    // The log file first, so that every later line reaches it.
    if (!m_options.logFile.empty()) {
        m_logFile = std::make_unique<FileLogSink>(m_options.logFile);
        if (!m_logFile->IsOpen()) {
            std::fprintf(stderr, "error: the log file %s cannot be written\n", m_options.logFile.c_str());
            return 2;
        }
    }
    m_logAttachment.emplace(m_logFile.get());
    if (!m_options.inputFile.empty()) {
        try {
            m_script = InputScript::Load(m_options.inputFile);
        } catch (const std::invalid_argument& e) {
            ReportError(e.what());
            return 2;
        }
    }
    if (!m_options.recordFile.empty()) {
        m_recorder = std::make_unique<InputRecorder>(m_options.recordFile);
        if (!m_recorder->IsOpen()) {
            ReportError("the record file " + m_options.recordFile + " cannot be written");
            return 2;
        }
    }
    m_header = m_script ? m_script->Header() : InputScriptHeader{};
    return 0;
}

void AppShell::Session::TakeRecordedSettings() {
    // A recording's header sets what the command line leaves open.
    if (!m_options.seed && m_header.seed) m_options.seed = m_header.seed;
    if (!m_options.level && m_header.level) m_options.level = m_header.level;
    if (!(m_options.fixedDt > 0.0) && m_header.fixedDt) m_options.fixedDt = *m_header.fixedDt;
    if (!m_options.seed) m_options.seed = std::random_device{}();
    LaunchOptions::SetCurrent(m_options);
}

bool AppShell::Session::ResolveMode() {
    Mode& mode = m_shell.m_mode;
    mode = m_options.mode;
    if (mode == Mode::Auto) {
        mode = HasDisplay() ? Mode::Window : Mode::Offscreen;
        if (mode == Mode::Offscreen)
            Log::Info("No display (DISPLAY and WAYLAND_DISPLAY are unset): running offscreen.");
    }
    // Without a display SDL may still find some driver and open a "window" nobody sees, at a size of its
    // own. A video driver named on purpose (SDL_VIDEODRIVER) is trusted.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (mode == Mode::Window && !HasDisplay() && !(driver && *driver)) {
        ReportError("--window needs a display, and DISPLAY and WAYLAND_DISPLAY are unset (--offscreen draws "
                    "without one, --headless draws nothing)");
        return false;
    }
    return true;
}

void AppShell::Session::StartServices() {
    Application::ResetRunState();
    DataFiles::UseFolder(m_options.dataDir.empty() ? DataFiles::DefaultFolder()
                                                   : std::filesystem::path(m_options.dataDir));
    PlayerPrefs::Open(Application::DataPath());
    if (m_header.prefs) {
        PlayerPrefs::Restore(*m_header.prefs);
        if (m_options.keepProgress) {
            Log::Info("Replaying from the recording's own preferences; the data folder keeps the replay's "
                      "result (--keep-progress).");
        } else {
            Application::SetCanPersistData(false);
            Log::Info("Replaying from the recording's own preferences: progress will not be kept.");
        }
    }
    Random::InitState(*m_options.seed);
    Log::Info("Random seed " + Text::ToText(*m_options.seed));
}

bool AppShell::Session::OpenVideo() {
    Mode& mode = m_shell.m_mode;
    SdlParts& sdl = *m_sdl;
    const int width = m_header.width.value_or(Screen::kDefaultWidth);
    const int height = m_header.height.value_or(Screen::kDefaultHeight);
    if (mode != Mode::Headless) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        sdl.initialised = true;
        std::string error;
        if (!sdl.video.Open(mode == Mode::Offscreen, width, height, error)) {
            if (m_options.mode != Mode::Auto || !m_options.screenshotFile.empty()) {
                ReportError(std::string("cannot run ") + ModeName(mode) + ": " + error);
                return false;
            }
            Log::Warning(std::string("Cannot run ") + ModeName(mode) + " (" + error + "): running headless.");
            mode = Mode::Headless;
        }
    }
    Application::SetHeadless(mode == Mode::Headless);
    if (sdl.video.IsOpen()) {
        sdl.video.DrawableSize(m_screenWidth, m_screenHeight);
        Screen::SetDpi(sdl.video.Dpi());
        Log::Info(Text::Format("Running {0} at {1}x{2} pixels; {3}", ModeName(mode), m_screenWidth,
                               m_screenHeight, sdl.video.Describe()));
    } else {
        m_screenWidth = width;
        m_screenHeight = height;
        Log::Info(Text::Format("Running headless at {0}x{1} pixels", width, height));
    }
    Screen::SetSize(m_screenWidth, m_screenHeight);
    return true;
}

void AppShell::Session::OpenAudio() {
    if (m_shell.m_mode != Mode::Window) return;
    SdlParts& sdl = *m_sdl;
    sdl.audio = std::make_unique<Detail::SdlAudioOutput>();
    std::string error;
    if (sdl.audio->Open(error)) {
        AudioSystem::SetOutput(sdl.audio.get());
    } else {
        Log::Info("No audio device (" + error + "): sound is muted.");
        sdl.audio.reset();
    }
    sdl.rumble = std::make_unique<Detail::SdlGamepadRumble>();
}

int AppShell::Session::BuildWorld() {
    m_world = std::make_unique<World>();
    m_host = std::make_unique<Host>(*m_world);
    m_world->SetPresenting(m_sdl->video.IsOpen());
    m_feed = static_cast<InputFeed*>(m_world->AddModule(std::make_unique<InputFeed>()));
    if (m_script) m_feed->SetScript(*m_script);
    m_feed->SetRecorder(m_recorder.get());
    m_virtualClock = m_options.fixedDt > 0.0 || (m_script && m_script->HasDeltas());
    if (m_recorder) {
        InputScriptHeader h;
        h.seed = m_options.seed;
        h.width = m_screenWidth;
        h.height = m_screenHeight;
        if (m_options.fixedDt > 0.0) h.fixedDt = m_options.fixedDt;
        h.level = m_options.level;
        h.prefs = PlayerPrefs::Snapshot();
        m_recorder->WriteHeader(h);
    }
    if (!m_shell.m_build) return 0;
    try {
        m_shell.m_build(*m_world);
    } catch (const LaunchOptionError& e) {
        ReportError(e.what());
        return 2;
    } catch (const std::exception& e) {
        ReportError(std::string("the game's content could not be built: ") + e.what());
        return 1;
    }
    return 0;
}

void AppShell::Session::RunFrames() {
    m_due = Clock::now();
    while (true) {
        Pump(false);
        while (m_paused && !Application::IsQuitRequested() && !g_stopSignal.load())
            Pump(true);
        if (g_stopSignal.load()) ExternalQuit();
        if (Application::IsQuitRequested()) break;
        const uint64_t next = m_host->FramesRun() + 1;
        if (m_script && m_script->QuitFrame() && next >= *m_script->QuitFrame()) break;

        Clock::time_point start = Clock::now();
        const double delta = NextDelta(next, start);
        m_first = false;
        m_lastStart = start;

        ApplyVSync();
        m_sdl->video.BeginFrame();
        m_host->SetFixedDelta(delta);
        m_host->RunFrame();

        const bool ending = IsLastFrame();
        if (ending && !m_options.screenshotFile.empty()) SaveScreenshot(m_host->FramesRun());
        m_sdl->video.Swap();
        if (m_recorder) m_recorder->Flush();
        if (ending) break;
        WaitForNextFrame();
    }
}

double AppShell::Session::NextDelta(uint64_t next, Clock::time_point start) {
    if (auto recorded = m_script ? m_script->DeltaFor(next) : std::nullopt) return *recorded;
    if (m_options.fixedDt > 0.0) return m_options.fixedDt;
    // The first frame has no previous one: it counts as a nominal 60 Hz frame.
    double delta = m_first ? 1.0 / 60.0 : std::chrono::duration<double>(start - m_lastStart).count();
    if (!(delta > 0.0)) delta = 1e-6;
    if (m_recorder) {
        InputEvent dt;
        dt.kind = InputEvent::Kind::Delta;
        dt.frame = next;
        dt.delta = delta;
        m_recorder->Write(dt);
    }
    return delta;
}

// Whether the frame just run is the run's last: the game quit, a signal, or a limit of the run was reached.
bool AppShell::Session::IsLastFrame() const {
    const uint64_t ran = m_host->FramesRun();
    const double endClock = m_options.seconds > 0.0 ? m_options.seconds : 0.0;
    return Application::IsQuitRequested() || g_stopSignal.load() ||
           (m_options.frames > 0 && ran >= static_cast<uint64_t>(m_options.frames)) ||
           (endClock > 0.0 && m_host->Clock() >= endClock - 1e-9) ||
           (m_script && m_script->QuitFrame() && ran + 1 >= *m_script->QuitFrame());
}

void AppShell::Session::SaveScreenshot(uint64_t frame) {
    Image shot;
    std::string error;
    if (!m_sdl->video.ReadPixels(shot)) {
        Log::Error("The screenshot could not be read from the frame");
        m_exitCode = 1;
    } else if (!shot.SavePng(m_options.screenshotFile, &error)) {
        Log::Error("The screenshot could not be saved to " + m_options.screenshotFile + ": " + error);
        m_exitCode = 1;
    } else {
        Log::Info(Text::Format("Screenshot of frame {0} saved to {1}", frame, m_options.screenshotFile));
    }
}

void AppShell::Session::WaitForNextFrame() {
    // Real-time runs keep to the target frame rate; virtual-clock runs without a window go flat out.
    const int fps = Application::TargetFrameRate();
    if ((m_shell.m_mode != Mode::Window && m_virtualClock) || fps <= 0) return;
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    m_due += period;
    auto now = Clock::now();
    if (m_due < now - period) {
        m_due = now;
    } else if (m_due > now) {
        std::this_thread::sleep_until(m_due);
    }
}

void AppShell::Session::Finish() {
    if (g_stopSignal.load()) ExternalQuit();
    // A replay ends where the recording did, whatever ended it.
    if (m_recorder && !m_recordedQuit) RecordQuit();

    // Before quitting the game hears "paused" (it saves there), then the store is saved whatever it did.
    if (!m_paused) m_world->SetPaused(true);
    PlayerPrefs::Save();
    m_world->Shutdown();
    PlayerPrefs::Save();
    if (m_recorder) m_recorder->Flush();
    Analytics::Reset();
    WriteFailures::Summarise();
    Log::Info(Text::Format("Ran {0} frames", m_host->FramesRun()));
    m_sdl.reset();
}

void AppShell::Session::Pump(bool wait) {
    if (!m_sdl->video.IsOpen()) return;
    SDL_Event e;
    bool got = wait ? SDL_WaitEventTimeout(&e, 100) == 1 : SDL_PollEvent(&e) == 1;
    while (got) {
        Handle(e);
        got = SDL_PollEvent(&e) == 1;
    }
}

void AppShell::Session::Handle(const SDL_Event& e) {
    SdlParts& sdl = *m_sdl;
    switch (e.type) {
    case SDL_QUIT:
        ExternalQuit();
        return;
    case SDL_WINDOWEVENT:
        if (e.window.windowID != sdl.video.WindowId()) return;
        HandleWindowEvent(e.window);
        if (m_shell.m_mode == Mode::Window) UpdatePause();
        return;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        if (sdl.rumble) sdl.rumble->HandleEvent(e);
        return;
    case SDL_KEYDOWN:
        if (!e.key.repeat &&
            (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
             (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))))
            sdl.video.ToggleFullscreen();
        break;
    default:
        break;
    }
    if (m_paused) return;
    sdl.translated.clear();
    sdl.translator.Translate(e, sdl.video, sdl.translated);
    for (const InputEvent& input : sdl.translated)
        m_feed->Queue(input);
}

void AppShell::Session::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_focused = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_focused = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        m_minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_minimised = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: {
        int w = 0, h = 0;
        m_sdl->video.DrawableSize(w, h);
        if (w > 0 && h > 0 && (w != m_screenWidth || h != m_screenHeight)) {
            m_screenWidth = w;
            m_screenHeight = h;
            InputEvent size;
            size.kind = InputEvent::Kind::Screen;
            size.width = w;
            size.height = h;
            m_feed->Queue(size);
        }
        break;
    }
    default:
        break;
    }
}

void AppShell::Session::UpdatePause() {
    bool pause = !m_focused || m_minimised;
    if (pause == m_paused) return;
    m_paused = pause;
    InputEvent focus;
    focus.kind = InputEvent::Kind::Focus;
    focus.focused = !pause;
    focus.frame = m_host->FramesRun() + 1;
    if (m_recorder) m_recorder->Write(focus);
    if (pause) m_sdl->translator.ForgetFingers();
    focus.Apply(*m_world);
    Log::Info(pause ? "Paused (the window lost focus or was minimised)" : "Resumed");
}

void AppShell::Session::ApplyVSync() {
    const Detail::SdlVideo& video = m_sdl->video;
    if (!video.IsOpen() || video.IsOffscreen() || Application::VSyncCount() == m_vsync) return;
    m_vsync = Application::VSyncCount();
    m_sdl->video.SetSwapInterval(m_vsync);
}

void AppShell::Session::ExternalQuit() {
    if (Application::IsQuitRequested()) return;
    Application::Quit();
    if (m_recorder && !m_recordedQuit) RecordQuit();
}

void AppShell::Session::RecordQuit() {
    m_recordedQuit = true;
    InputEvent quit;
    quit.kind = InputEvent::Kind::Quit;
    quit.frame = m_host->FramesRun() + 1;
    m_recorder->Write(quit);
}

void AppShell::Session::ReportError(const std::string& raw) {
    // Errors quote what files and the command line held: shown as valid UTF-8 whatever that was.
    const std::string text = Text::EscapeInvalidUtf8(raw);
    std::fprintf(stderr, "error: %s\n", text.c_str());
    if (m_logFile) m_logFile->Write(LogEntry{LogLevel::Error, text, {}});
}

} // namespace Tallowmere::Engine
