#pragma once
// Runs the game: opens a window (or an offscreen target, or no video at all), sets up the data folder,
// the preference store and the services, builds the world's content through a hook, then runs frames
// until the game quits or the run's limits are reached: read the platform's events, step the world,
// take the screenshot when due, swap, pace to the target frame rate. One per process; the game binary's
// main makes it from the parsed command line.
//
//   AppShell shell(options);
//   shell.SetContentBuilder([](World& world) { /* add modules, load the main scene */ });
//   return shell.Run();

#include "engine/platform/LaunchOptions.h"

#include <functional>

namespace Tallowmere::Engine {

class Host;
class World;

class AppShell {
public:
    explicit AppShell(LaunchOptions options);
    ~AppShell();
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    // Called once before the first frame, with the services up and the screen size known.
    void SetContentBuilder(std::function<void(World&)> build);

    // Runs to the end; returns the process exit code: 0, 1 when the run failed (no video where video was
    // asked for, a screenshot that could not be saved), 2 for a bad log, input or record file.
    int Run();

    const LaunchOptions& Options() const { return m_options; }
    // The mode the run settled on (Auto resolved; Headless after a failed Auto video start).
    LaunchOptions::Mode ResolvedMode() const { return m_mode; }

private:
    class Session;

    LaunchOptions m_options;
    LaunchOptions::Mode m_mode = LaunchOptions::Mode::Auto;
    std::function<void(World&)> m_build;
};

} // namespace Tallowmere::Engine
