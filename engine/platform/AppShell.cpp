/*
 * Drives a run from its options to an exit code: opens the log, input and record files, completes
 * the options from a replay's header, starts data, video and audio, builds the world, then loops
 * over frames. Platform events pass through the pump and the translator into the InputFeed module,
 * with pausing handled on the way. A frame's time step comes from a recording, a fixed step or the
 * steady clock. Signals only set a flag that the loop polls. At the end the game is paused and
 * saved before SDL is torn down.
 */
#include "engine/platform/AppShell.h"

#include "engine/core/Application.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/InputFeed.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SoundBank.h"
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

// Everything that only lives while Run() runs.
struct AppShell::Backend {
    Detail::SdlVideo video;
    Detail::SdlInputTranslator translator;
    std::unique_ptr<Detail::SdlAudioOutput> audio;
    std::unique_ptr<Detail::SdlGamepadRumble> rumble;
    bool sdl = false;
    bool focused = true;
    bool minimised = false;
    bool paused = false;
    // The last known drawable size in pixels. Resize events are compared with it, so only a real
    // change reaches the game.
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<InputEvent> translated;

    // The order matters: AudioSystem holds a raw pointer to the output, so it is cleared before
    // the output is freed, and SDL_Quit comes after the objects that use SDL are gone.
    ~Backend() {
        rumble.reset();
        if (audio) AudioSystem::SetOutput(nullptr);
        audio.reset();
        video.Close();
        if (sdl) SDL_Quit();
    }
};

AppShell::AppShell(LaunchOptions options) : m_options(std::move(options)) {}
AppShell::~AppShell() = default;

void AppShell::SetContentBuilder(std::function<void(World&)> build) {
    m_build = std::move(build);
}

int AppShell::Run() {
    // A copy, so Options() still returns what the caller passed while the seed, level and step are
    // filled in here.
    LaunchOptions o = m_options;

    // The log file first, so that every later line reaches it.
    std::unique_ptr<FileLogSink> logFile;
    if (!o.logFile.empty()) {
        logFile = std::make_unique<FileLogSink>(o.logFile);
        if (!logFile->IsOpen()) {
            std::fprintf(stderr, "error: the log file %s cannot be written\n", o.logFile.c_str());
            return 2;
        }
    }
    LogFileAttachment logAttachment(logFile.get());
    // Errors before the run: once on stderr, and in the log file when there is one.
    auto reportError = [&](const std::string& text) {
        std::fprintf(stderr, "error: %s\n", text.c_str());
        if (logFile) logFile->Write(LogEntry{LogLevel::Error, text, {}});
    };

    std::optional<InputScript> script;
    if (!o.inputFile.empty()) {
        try {
            script = InputScript::Load(o.inputFile);
        } catch (const std::invalid_argument& e) {
            reportError(e.what());
            return 2;
        }
    }
    std::unique_ptr<InputRecorder> recorder;
    if (!o.recordFile.empty()) {
        recorder = std::make_unique<InputRecorder>(o.recordFile);
        if (!recorder->IsOpen()) {
            reportError("the record file " + o.recordFile + " cannot be written");
            return 2;
        }
    }
    // Without a script this is an empty header, so the lines below need no separate case for a
    // normal run.
    const InputScriptHeader header = script ? script->Header() : InputScriptHeader{};

    // A recording's header sets what the command line leaves open.
    if (!o.seed && header.seed) o.seed = header.seed;
    if (!o.level && header.level) o.level = header.level;
    if (!(o.fixedDt > 0.0) && header.fixedDt) o.fixedDt = *header.fixedDt;
    // The last resort when neither the command line nor the recording gives a seed. The chosen
    // value is logged and goes into the record header, so the run can be repeated.
    if (!o.seed) o.seed = std::random_device{}();
    LaunchOptions::SetCurrent(o);

    m_mode = o.mode;
    if (m_mode == Mode::Auto) {
        m_mode = HasDisplay() ? Mode::Window : Mode::Offscreen;
        if (m_mode == Mode::Offscreen)
            Log::Info("No display (DISPLAY and WAYLAND_DISPLAY are unset): running offscreen.");
    }

    Application::ResetRunState();
    DataFiles::UseFolder(o.dataDir.empty() ? DataFiles::DefaultFolder() : std::filesystem::path(o.dataDir));
    PlayerPrefs::Open(Application::DataPath());
    // Restored after Open, so the recorded preferences replace those of the data folder.
    // Persistence is then switched off to keep the replay from overwriting the player's own
    // progress.
    if (header.prefs) {
        PlayerPrefs::Restore(*header.prefs);
        Application::SetCanPersistData(false);
        Log::Info("Replaying from the recording's own preferences: progress will not be kept.");
    }
    // Seeded before the content is built, so random draws made while building follow the seed too.
    Random::InitState(*o.seed);
    Log::Info("Random seed " + Text::ToText(*o.seed));

    m_backend = std::make_unique<Backend>();
    Backend& b = *m_backend;
    StopSignals stopSignals;

    int width = header.width.value_or(Screen::kDefaultWidth);
    int height = header.height.value_or(Screen::kDefaultHeight);
    if (m_mode != Mode::Headless) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Set before Open is tried, so the backend's destructor calls SDL_Quit even when opening
        // fails halfway.
        b.sdl = true;
        std::string error;
        if (!b.video.Open(m_mode == Mode::Offscreen, width, height, error)) {
            // Only an Auto run without a screenshot may fall back to headless. A mode that was
            // asked for by name, or a screenshot that needs pixels, ends the run with code 1
            // instead.
            if (o.mode != Mode::Auto || !o.screenshotFile.empty()) {
                reportError(std::string("cannot run ") + ModeName(m_mode) + ": " + error);
                return 1;
            }
            Log::Warning(std::string("Cannot run ") + ModeName(m_mode) + " (" + error +
                         "): running headless.");
            m_mode = Mode::Headless;
        }
    }
    Application::SetHeadless(m_mode == Mode::Headless);
    if (b.video.IsOpen()) {
        // The drawable can differ from the requested size, for example on a high-density display,
        // so the real pixel size is what the game and the recording get.
        b.video.DrawableSize(b.screenWidth, b.screenHeight);
        Screen::SetDpi(b.video.Dpi());
        Log::Info(Text::Format("Running {0} at {1}x{2} pixels; {3}", ModeName(m_mode), b.screenWidth,
                               b.screenHeight, b.video.Describe()));
    } else {
        b.screenWidth = width;
        b.screenHeight = height;
        Log::Info(Text::Format("Running headless at {0}x{1} pixels", width, height));
    }
    Screen::SetSize(b.screenWidth, b.screenHeight);

    if (m_mode == Mode::Window) {
        b.audio = std::make_unique<Detail::SdlAudioOutput>();
        std::string error;
        if (b.audio->Open(error)) {
            AudioSystem::SetOutput(b.audio.get());
        } else {
            Log::Info("No audio device (" + error + "): sound is muted.");
            b.audio.reset();
        }
        b.rumble = std::make_unique<Detail::SdlGamepadRumble>();
    }
    SoundBank::Load();

    World world;
    Host host(world);
    world.SetPresenting(b.video.IsOpen());
    auto* feed = static_cast<InputFeed*>(world.AddModule(std::make_unique<InputFeed>()));
    if (script) feed->SetScript(*script);
    feed->SetRecorder(recorder.get());
    // True when frame times do not come from the wall clock. Such runs are paced only in a window.
    const bool virtualClock = o.fixedDt > 0.0 || (script && script->HasDeltas());
    if (recorder) {
        // Written before the content is built, so the preference snapshot holds what the game
        // starts from, not what building it may change.
        InputScriptHeader h;
        h.seed = o.seed;
        h.width = b.screenWidth;
        h.height = b.screenHeight;
        if (o.fixedDt > 0.0) h.fixedDt = o.fixedDt;
        h.level = o.level;
        h.prefs = PlayerPrefs::Snapshot();
        recorder->WriteHeader(h);
    }

    if (m_build) {
        try {
            m_build(world);
        } catch (const std::exception& e) {
            reportError(std::string("the game's content could not be built: ") + e.what());
            return 1;
        }
    }

    // No real swap interval has been applied yet; -1 makes the first frame apply a count of 0 or
    // more, and later frames call SDL only when the game changes it.
    int vsync = -1;
    auto applyVSync = [&] {
        if (!b.video.IsOpen() || b.video.IsOffscreen() || Application::VSyncCount() == vsync) return;
        vsync = Application::VSyncCount();
        b.video.SetSwapInterval(vsync);
    };

    bool recordedQuit = false;
    // Something outside the game ended the run (the window closed, a signal): replays end there too.
    auto externalQuit = [&] {
        if (Application::IsQuitRequested()) return;
        Application::Quit();
        if (recorder && !recordedQuit) {
            recordedQuit = true;
            InputEvent quit;
            quit.kind = InputEvent::Kind::Quit;
            // Frames count from 1, and the quit belongs to the first frame that does not run.
            // After 120 frames it is stamped 121, and a replay with quit frame 121 stops once 120
            // have run.
            quit.frame = host.FramesRun() + 1;
            recorder->Write(quit);
        }
    };

    auto updatePause = [&] {
        bool pause = !b.focused || b.minimised;
        // Losing focus and being minimised often come together; only a change of the combined
        // state is recorded and passed on.
        if (pause == b.paused) return;
        b.paused = pause;
        InputEvent focus;
        focus.kind = InputEvent::Kind::Focus;
        focus.focused = !pause;
        focus.frame = host.FramesRun() + 1;
        if (recorder) recorder->Write(focus);
        // While paused, events do not reach the translator, so a finger lifted in that time would
        // otherwise seem to stay down.
        if (pause) b.translator.ForgetFingers();
        // Applied directly instead of queued, because no frame runs during a pause to take it from
        // the feed.
        focus.Apply(world);
        Log::Info(pause ? "Paused (the window lost focus or was minimised)" : "Resumed");
    };

    auto handle = [&](const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            externalQuit();
            return;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != b.video.WindowId()) return;
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                b.focused = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                b.focused = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                b.minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                b.minimised = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: {
                int w = 0, h = 0;
                b.video.DrawableSize(w, h);
                // One resize can raise both events; the second finds the size unchanged and is
                // dropped. A zero size, as a minimised window may report, is ignored too.
                if (w > 0 && h > 0 && (w != b.screenWidth || h != b.screenHeight)) {
                    b.screenWidth = w;
                    b.screenHeight = h;
                    InputEvent size;
                    size.kind = InputEvent::Kind::Screen;
                    size.width = w;
                    size.height = h;
                    feed->Queue(size);
                }
                break;
            }
            default:
                break;
            }
            // Offscreen runs do not pause, since their hidden window has no focus to lose or
            // regain.
            if (m_mode == Mode::Window) updatePause();
            return;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            if (b.rumble) b.rumble->HandleEvent(e);
            return;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding F11 toggles once. The case breaks instead of
            // returning, so the key press still goes on to the game.
            if (!e.key.repeat &&
                (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                 (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))))
                b.video.ToggleFullscreen();
            break;
        default:
            break;
        }
        if (b.paused) return;
        b.translated.clear();
        b.translator.Translate(e, b.video, b.translated);
        for (const InputEvent& input : b.translated)
            feed->Queue(input);
    };

    auto pump = [&](bool wait) {
        if (!b.video.IsOpen()) return;
        SDL_Event e;
        // The wait is limited to 100 ms, so a paused run sleeps instead of spinning yet still
        // checks the stop signal about ten times a second.
        bool got = wait ? SDL_WaitEventTimeout(&e, 100) == 1 : SDL_PollEvent(&e) == 1;
        while (got) {
            handle(e);
            got = SDL_PollEvent(&e) == 1;
        }
    };

    int exitCode = 0;
    const double endClock = o.seconds > 0.0 ? o.seconds : 0.0;
    Clock::time_point lastStart{};
    bool first = true;
    Clock::time_point due = Clock::now();

    while (true) {
        pump(false);
        while (b.paused && !Application::IsQuitRequested() && !g_stopSignal.load())
            pump(true);
        if (g_stopSignal.load()) externalQuit();
        if (Application::IsQuitRequested()) break;
        const uint64_t next = host.FramesRun() + 1;
        if (script && script->QuitFrame() && next >= *script->QuitFrame()) break;

        Clock::time_point start = Clock::now();
        double delta;
        // A recorded delta wins over the fixed step, and the fixed step over the clock. Only a
        // measured delta is written to the recording as an event; a fixed step is already in its
        // header.
        if (auto recorded = script ? script->DeltaFor(next) : std::nullopt) {
            delta = *recorded;
        } else if (o.fixedDt > 0.0) {
            delta = o.fixedDt;
        } else {
            // The first frame has no previous one: it counts as a nominal 60 Hz frame.
            delta = first ? 1.0 / 60.0 : std::chrono::duration<double>(start - lastStart).count();
            // Two readings of the clock can be equal; a tiny positive step keeps the game's time
            // moving forward.
            if (!(delta > 0.0)) delta = 1e-6;
            if (recorder) {
                InputEvent dt;
                dt.kind = InputEvent::Kind::Delta;
                dt.frame = next;
                dt.delta = delta;
                recorder->Write(dt);
            }
        }
        first = false;
        // Taken at the frame's start, so the next delta covers this frame's work, its swap and its
        // sleep.
        lastStart = start;

        applyVSync();
        b.video.BeginFrame();
        host.SetFixedDelta(delta);
        host.RunFrame();

        const uint64_t ran = host.FramesRun();
        // Decided after the frame but before the swap, so the last frame can still be captured.
        // The 1e-9 margin absorbs rounding in summed steps: with a limit of 1 second, a clock of
        // 0.9999999999 ends the run instead of costing one more frame.
        const bool ending = Application::IsQuitRequested() || g_stopSignal.load() ||
                            (o.frames > 0 && ran >= static_cast<uint64_t>(o.frames)) ||
                            (endClock > 0.0 && host.Clock() >= endClock - 1e-9) ||
                            (script && script->QuitFrame() && ran + 1 >= *script->QuitFrame());
        if (ending && !o.screenshotFile.empty()) {
            Image shot;
            std::string error;
            // Read before Swap, because the back buffer's content is undefined afterwards.
            if (!b.video.ReadPixels(shot)) {
                Log::Error("The screenshot could not be read from the frame");
                exitCode = 1;
            } else if (!shot.SavePng(o.screenshotFile, &error)) {
                Log::Error("The screenshot could not be saved to " + o.screenshotFile + ": " + error);
                exitCode = 1;
            } else {
                Log::Info(Text::Format("Screenshot of frame {0} saved to {1}", ran, o.screenshotFile));
            }
        }
        b.video.Swap();
        if (recorder) recorder->Flush();
        if (ending) break;

        // Real-time runs keep to the target frame rate; virtual-clock runs without a window go flat out.
        const int fps = Application::TargetFrameRate();
        if ((m_mode == Mode::Window || !virtualClock) && fps > 0) {
            auto period =
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            // The deadline moves by whole periods, so small delays do not add up. At 50 fps the
            // period is 20 ms: a frame that ends 5 ms late does not sleep, and the next one has 15
            // ms left.
            due += period;
            auto now = Clock::now();
            // More than one period late, the deadline restarts from now; otherwise a long stall
            // would be followed by a burst of unpaced frames.
            if (due < now - period) {
                due = now;
            } else if (due > now) {
                std::this_thread::sleep_until(due);
            }
        }
    }
    // Catches a signal that came during the last frame, so its quit is recorded. If a quit was
    // already requested this does nothing, and the block below writes the event.
    if (g_stopSignal.load()) externalQuit();
    // A replay ends where the recording did, whatever ended it.
    if (recorder && !recordedQuit) {
        InputEvent quit;
        quit.kind = InputEvent::Kind::Quit;
        quit.frame = host.FramesRun() + 1;
        recorder->Write(quit);
    }

    // Before quitting the game hears "paused" (it saves there), then the store is saved whatever it did.
    if (!b.paused) world.SetPaused(true);
    PlayerPrefs::Save();
    world.Shutdown();
    // Saved a second time to keep what the content writes to the preferences while it shuts down.
    PlayerPrefs::Save();
    if (recorder) recorder->Flush();
    Log::Info(Text::Format("Ran {0} frames", host.FramesRun()));
    Analytics::Reset();
    // The backend is a member, so without this the audio output and SDL would stay up until the
    // shell itself is destroyed.
    m_backend.reset();
    return exitCode;
}

} // namespace Tallowmere::Engine
