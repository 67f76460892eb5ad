#pragma once
// Runs the game in a browser page: the browser's counterpart of AppShell. It sets up the data folder on
// the browser's storage, the preference store and the services, opens the page's canvas with a WebGL 2
// context (OpenGL ES 3.0 to the renderer) and the Web Audio device through SDL, builds the world's
// content through a hook, and then hands the frame loop to the browser: one frame per animation frame
// (or back to back under a fixed delta, for measurements). Touches, the mouse and keys reach the world as
// the same InputEvents a window's do; a hidden page pauses the game (the preference store is saved and
// copied to the browser's storage) until it is shown again. One per page; the browser entry's main makes
// it and returns, the browser keeps calling it.
//
//   static WebShell shell(options);
//   shell.SetContentBuilder([](World& world) { /* add modules, load the main scene */ });
//   return shell.Start();
//
// The page hears about the run through DOM events on window: "tallowmere-ready" after the first frame
// (detail: milliseconds since the page started), "tallowmere-ended" when the run stops (detail: frames,
// milliseconds of the frames), and "tallowmere-failed" (detail: the error) when it cannot start.

#include "engine/platform/LaunchOptions.h"

#include <functional>
#include <memory>

namespace Tallowmere::Engine {

class World;

namespace Web {

class WebShell {
public:
    explicit WebShell(LaunchOptions options);
    ~WebShell();
    WebShell(const WebShell&) = delete;
    WebShell& operator=(const WebShell&) = delete;

    // Called once before the first frame, with the services up and the canvas size known.
    void SetContentBuilder(std::function<void(World&)> build);

    // Starts the run and returns: 0 when the browser now runs the frames, 1 when the run could not start
    // (the canvas has no WebGL 2, the content could not be built; reported on the console and to the
    // page).
    int Start();

private:
    class Session;

    LaunchOptions m_options;
    std::function<void(World&)> m_build;
    std::unique_ptr<Session> m_session;
};

} // namespace Web
} // namespace Tallowmere::Engine
