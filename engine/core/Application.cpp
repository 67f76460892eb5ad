/*
 * Keeps one set of process-wide flags and settings behind static accessors. Setters only store a
 * value, and it takes effect when other code reads it back. Quit and pause belong to a single run
 * and are cleared by ResetRunState, while the other settings carry over.
 */
#include "engine/core/Application.h"

namespace Tallowmere::Engine {

namespace {
struct ApplicationState {
    bool quitRequested = false;
    int targetFrameRate = 60;
    int vSyncCount = 1;
    bool paused = false;
    bool canPersist = true;
    bool headless = false;
    std::string contentRoot = "content";
    std::string dataPath = ".";
};

ApplicationState& State() {
    // Built on the first call, so static initialisers in other source files can already use it.
    static ApplicationState state;
    return state;
}
} // namespace

void Application::Quit() {
    // Returns to the caller at once; the flag stays set until ResetRunState.
    State().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return State().quitRequested;
}
bool Application::IsRunning() {
    return !State().quitRequested;
}
void Application::ResetRunState() {
    State().quitRequested = false;
    State().paused = false;
}
int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
int Application::VSyncCount() {
    return State().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    // Negative counts become 0, so -1 is stored as 0 and 2 stays 2.
    State().vSyncCount = count < 0 ? 0 : count;
}
bool Application::IsPaused() {
    return State().paused;
}
void Application::SetPausedFlag(bool paused) {
    State().paused = paused;
}
// Refers to the live string: a later SetContentRoot changes what the holder sees, so copy it to
// keep the old path.
const std::string& Application::ContentRoot() {
    return State().contentRoot;
}
void Application::SetContentRoot(std::string path) {
    State().contentRoot = std::move(path);
}
const std::string& Application::DataPath() {
    return State().dataPath;
}
void Application::SetDataPath(std::string path) {
    State().dataPath = std::move(path);
}
bool Application::CanPersistData() {
    return State().canPersist;
}
void Application::SetCanPersistData(bool can) {
    State().canPersist = can;
}
bool Application::IsHeadless() {
    return State().headless;
}
void Application::SetHeadless(bool headless) {
    State().headless = headless;
}

} // namespace Tallowmere::Engine
