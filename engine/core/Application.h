#pragma once
// Process-wide application state: quitting, frame rate settings, pause, and where content and saved data
// live. The host (window, offscreen or headless runner) reads these; game code sets them.

#include <string>

namespace Tallowmere::Engine {

class Application {
public:
    // Quits after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    // False once quitting has begun (sequences and delayed helpers ask this).
    static bool IsRunning();
    // Starts a new run (the host calls it; tests that quit call it to reset).
    static void ResetRunState();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    static void SetVSyncCount(int count);

    static bool IsPaused();
    static void SetPausedFlag(bool paused);

    // The folder of authored content (scenes, templates, assets) and the folder for saved data.
    static const std::string& ContentRoot();
    static void SetContentRoot(std::string path);
    static const std::string& DataPath();
    static void SetDataPath(std::string path);
    // Whether saved data can be kept (the data folder is writable).
    static bool CanPersistData();
    static void SetCanPersistData(bool can);

    // Whether this run draws nothing (tests, bots, benchmarks).
    static bool IsHeadless();
    static void SetHeadless(bool headless);
};

} // namespace Tallowmere::Engine
