#include "engine/platform/web/WebShell.h"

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
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SoundBank.h"
#include "engine/platform/detail/SdlAudioOutput.h"
#include "engine/platform/detail/SdlInputTranslator.h"
#include "engine/platform/detail/SdlVideo.h"
#include "engine/platform/web/BrowserConsoleLog.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/platform/web/BrowserVibration.h"

#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace Tallowmere::Engine::Web {

namespace {

// The canvas the page gives the game (SDL's Emscripten video driver draws into Module.canvas).
constexpr const char* kCanvas = "#canvas";

// Tells the page; `detail` is a JSON text.
void Announce(const char* name, const std::string& detail) {
    // clang-format off
    EM_ASM({
        window.dispatchEvent(new CustomEvent(UTF8ToString($0), {detail: JSON.parse(UTF8ToString($1))}));
    }, name, detail.c_str());
    // clang-format on
}

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

// One run, from the services to the last frame. Lives as long as the page (the shell owns it).
class WebShell::Session {
public:
    Session(LaunchOptions options, std::function<void(World&)>& build)
        : m_options(std::move(options)), m_build(build) {}
    ~Session();

    int Start();

private:
    void StartServices();
    bool OpenVideo();
    void OpenAudio();
    bool BuildWorld();

    static void FrameCallback(void* session);
    static EM_BOOL VisibilityCallback(int, const EmscriptenVisibilityChangeEvent* event, void* session);
    void Frame();
    bool IsLastFrame() const;
    void Pump();
    void Handle(const SDL_Event& e);
    void SetHidden(bool hidden);
    void Finish();
    void Fail(const std::string& text);

    LaunchOptions m_options;
    std::function<void(World&)>& m_build;
    BrowserConsoleLog m_console;
    Detail::SdlVideo m_video;
    Detail::SdlInputTranslator m_translator;
    std::unique_ptr<Detail::SdlAudioOutput> m_audio;
    std::unique_ptr<BrowserVibration> m_vibration;
    std::unique_ptr<World> m_world;
    std::unique_ptr<Host> m_host;
    InputFeed* m_feed = nullptr;
    std::vector<InputEvent> m_translated;

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_sdlStarted = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_first = true;
    double m_lastStart = 0.0;
    double m_firstFrameEnd = 0.0;
};

WebShell::WebShell(LaunchOptions options) : m_options(std::move(options)) {}
WebShell::~WebShell() = default;

void WebShell::SetContentBuilder(std::function<void(World&)> build) {
    m_build = std::move(build);
}

int WebShell::Start() {
    m_session = std::make_unique<Session>(m_options, m_build);
    return m_session->Start();
}

WebShell::Session::~Session() {
    if (m_audio) AudioSystem::SetOutput(nullptr);
    m_audio.reset();
    m_vibration.reset();
    m_video.Close();
    if (m_sdlStarted) SDL_Quit();
}

int WebShell::Session::Start() {
    if (!m_options.seed) m_options.seed = std::random_device{}();
    LaunchOptions::SetCurrent(m_options);
    StartServices();
    if (!OpenVideo()) return 1;
    OpenAudio();
    SoundBank::Load();
    if (!BuildWorld()) return 1;
    emscripten_set_visibilitychange_callback(this, false, &Session::VisibilityCallback);
    m_running = true;
    // The browser calls a frame per animation frame; under a fixed delta (measurements, the bot's
    // benchmark) frames run back to back, as a native run does under --fixed-dt.
    emscripten_set_main_loop_arg(&Session::FrameCallback, this, 0, 0);
    if (m_options.fixedDt > 0.0) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}

void WebShell::Session::StartServices() {
    Application::ResetRunState();
    DataFiles::UseFolder(m_options.dataDir.empty() ? std::string(BrowserStorage::kFolder)
                                                   : m_options.dataDir);
    if (!BrowserStorage::IsAvailable()) {
        // Nothing is written back, so whatever the browser holds stays as it was.
        Application::SetCanPersistData(false);
        Log::Error("The browser's storage cannot be used (" + BrowserStorage::Problem() +
                   "). The game runs, but progress will not be kept.");
    }
    PlayerPrefs::Open(Application::DataPath());
    Random::InitState(*m_options.seed);
    Log::Info("Random seed " + Text::ToText(*m_options.seed));
}

bool WebShell::Session::OpenVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keys go to the game only while the canvas has the focus, so the page's own keys keep working.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, kCanvas);
    m_sdlStarted = true;
    // The page sizes the canvas with CSS; SDL keeps its pixels at that size times the device pixel ratio.
    double cssWidth = Screen::kDefaultWidth, cssHeight = Screen::kDefaultHeight;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    std::string error;
    if (!m_video.Open(false, std::max(1, static_cast<int>(cssWidth)),
                      std::max(1, static_cast<int>(cssHeight)), error)) {
        Fail("cannot draw in this browser: " + error);
        return false;
    }
    Application::SetHeadless(false);
    m_video.DrawableSize(m_screenWidth, m_screenHeight);
    // A CSS pixel is a nominal 96 dpi point.
    Screen::SetDpi(96.0f * static_cast<float>(emscripten_get_device_pixel_ratio()));
    Screen::SetSize(m_screenWidth, m_screenHeight);
    Log::Info(Text::Format("Running in the browser at {0}x{1} pixels; {2}", m_screenWidth, m_screenHeight,
                           m_video.Describe()));
    return true;
}

void WebShell::Session::OpenAudio() {
    // The browser starts the audio context suspended; the first touch, click or key resumes it.
    m_audio = std::make_unique<Detail::SdlAudioOutput>();
    std::string error;
    if (m_audio->Open(error)) {
        AudioSystem::SetOutput(m_audio.get());
    } else {
        Log::Info("No audio device (" + error + "): sound is muted.");
        m_audio.reset();
    }
    m_vibration = std::make_unique<BrowserVibration>();
}

bool WebShell::Session::BuildWorld() {
    m_world = std::make_unique<World>();
    m_host = std::make_unique<Host>(*m_world);
    m_world->SetPresenting(true);
    m_feed = static_cast<InputFeed*>(m_world->AddModule(std::make_unique<InputFeed>()));
    if (!m_build) return true;
    try {
        m_build(*m_world);
    } catch (const std::exception& e) {
        Fail(std::string("the game's content could not be built: ") + e.what());
        return false;
    }
    return true;
}

void WebShell::Session::FrameCallback(void* session) {
    static_cast<Session*>(session)->Frame();
}

EM_BOOL WebShell::Session::VisibilityCallback(int, const EmscriptenVisibilityChangeEvent* event,
                                              void* session) {
    static_cast<Session*>(session)->SetHidden(event->hidden);
    return EM_FALSE;
}

void WebShell::Session::Frame() {
    if (!m_running) return;
    Pump();
    if (m_paused) return;
    if (Application::IsQuitRequested()) {
        Finish();
        return;
    }
    const double start = emscripten_get_now();
    // The target frame rate holds as in a window: a 120 Hz screen calls twice as often as a 60 Hz game
    // runs. Callbacks come at the screen's rate with some jitter, hence the margin.
    const int fps = Application::TargetFrameRate();
    if (m_options.fixedDt <= 0.0 && !m_first && fps > 0 && start - m_lastStart < 0.8 * 1000.0 / fps) return;
    double delta = m_options.fixedDt > 0.0 ? m_options.fixedDt
                   : m_first               ? 1.0 / 60.0 // the first frame counts as a nominal 60 Hz frame
                                           : (start - m_lastStart) / 1000.0;
    if (!(delta > 0.0)) delta = 1e-6;
    m_lastStart = start;

    m_video.BeginFrame();
    m_host->SetFixedDelta(delta);
    m_host->RunFrame();
    m_video.Swap();
    BrowserStorage::PersistChanges();

    if (m_first) {
        m_first = false;
        m_firstFrameEnd = emscripten_get_now();
        Log::Info(Text::Format("First frame after {0} ms", static_cast<int>(m_firstFrameEnd)));
        Announce("tallowmere-ready", Text::Format("{{\"ms\":{0}}}", m_firstFrameEnd));
    }
    if (IsLastFrame()) Finish();
}

bool WebShell::Session::IsLastFrame() const {
    const uint64_t ran = m_host->FramesRun();
    return Application::IsQuitRequested() ||
           (m_options.frames > 0 && ran >= static_cast<uint64_t>(m_options.frames)) ||
           (m_options.seconds > 0.0 && m_host->Clock() >= m_options.seconds - 1e-9);
}

void WebShell::Session::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e) == 1)
        Handle(e);
}

void WebShell::Session::Handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) {
        // Focus and visibility come from the page (SetHidden); a resized canvas is a new screen size.
        if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED && e.window.event != SDL_WINDOWEVENT_RESIZED)
            return;
        int w = 0, h = 0;
        m_video.DrawableSize(w, h);
        if (w > 0 && h > 0 && (w != m_screenWidth || h != m_screenHeight)) {
            m_screenWidth = w;
            m_screenHeight = h;
            InputEvent size;
            size.kind = InputEvent::Kind::Screen;
            size.width = w;
            size.height = h;
            m_feed->Queue(size);
        }
        return;
    }
    if (m_paused) return;
    m_translated.clear();
    m_translator.Translate(e, m_video, m_translated);
    for (const InputEvent& input : m_translated)
        m_feed->Queue(input);
}

// A hidden page (another tab, the phone's home screen, a locked screen) may be closed without another
// word, so the game hears "paused" and the store is saved and copied to the browser at once.
void WebShell::Session::SetHidden(bool hidden) {
    if (!m_running || hidden == m_paused) return;
    m_paused = hidden;
    InputEvent focus;
    focus.kind = InputEvent::Kind::Focus;
    focus.focused = !hidden;
    focus.frame = m_host->FramesRun() + 1;
    if (hidden) m_translator.ForgetFingers();
    focus.Apply(*m_world);
    BrowserStorage::PersistChanges();
    Log::Info(hidden ? "Paused (the page was hidden)" : "Resumed");
}

void WebShell::Session::Finish() {
    m_running = false;
    emscripten_cancel_main_loop();
    const double framesMs = emscripten_get_now() - m_firstFrameEnd;
    // As at any quit: the game hears "paused" (it saves there), then the store is saved whatever it did.
    if (!m_paused) m_world->SetPaused(true);
    PlayerPrefs::Save();
    m_world->Shutdown();
    PlayerPrefs::Save();
    BrowserStorage::PersistChanges();
    const uint64_t frames = m_host->FramesRun();
    Log::Info(Text::Format("Ran {0} frames", frames));
    Analytics::Reset();
    // The frames after the first, and the wall time they took.
    Announce("tallowmere-ended", Text::Format("{{\"frames\":{0},\"ms\":{1}}}", frames, framesMs));
}

void WebShell::Session::Fail(const std::string& text) {
    Log::Error(text);
    Announce("tallowmere-failed", "{\"error\":" + JsonText(text) + "}");
}

} // namespace Tallowmere::Engine::Web
