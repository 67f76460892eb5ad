#pragma once
// The game binary's command line as a record: how to run (window, offscreen, headless), when to stop,
// the clock, the seed, the level to start at, where data and the log go, input scripts and recordings,
// screenshots. The shell parses it once; game code reads LaunchOptions::Current() (the level, the seed).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

struct LaunchParseResult;

struct LaunchOptions {
    enum class Mode : uint8_t {
        Auto,      // a window when there is a display, else offscreen
        Window,    // --window
        Offscreen, // --offscreen: drawn through SDL's offscreen driver, no display needed
        Headless,  // --headless: no video, no audio, nothing drawn
    };

    Mode mode = Mode::Auto;
    // 0: no limit.
    int frames = 0;
    // Seconds of the host clock (virtual under a fixed delta); 0: no limit.
    double seconds = 0.0;
    // Real seconds per frame with a virtual clock; 0: the real clock. Otherwise from kMinFixedDt (shorter
    // frames would take for ever to make a second of game) to kMaxFixedDt.
    double fixedDt = 0.0;
    static constexpr double kMinFixedDt = 1e-4; // messages say "from 0.0001 to 1"
    static constexpr double kMaxFixedDt = 1.0;
    std::optional<uint32_t> seed;
    // Start at this level index instead of the saved one.
    std::optional<int> level;
    // Empty: the default data folder.
    std::string dataDir;
    std::string logFile;
    std::string inputFile;
    std::string recordFile;
    // A PNG of the last frame of the run.
    std::string screenshotFile;
    bool help = false;
    // A replay of a recording that carries its preferences keeps no progress, unless this is set: then
    // the data folder gets the replay's saved result (to compare it with the recorded run's).
    bool keepProgress = false;
    // The game plays itself through the input path (a bot), for demos, tests and benchmarks.
    bool bot = false;
    // How well the bot plays: "perfect" (the default) or "human" (reaction time, aim that misses, no
    // look-ahead). Giving it switches the bot on.
    std::string botSkill = "perfect";

    using ParseResult = LaunchParseResult;
    // argv[0] is the program.
    static ParseResult Parse(int argc, const char* const* argv);
    static ParseResult Parse(const std::vector<std::string>& arguments);
    static std::string Usage(const std::string& program);

    // The options of this run (the defaults until the shell sets them).
    static const LaunchOptions& Current();
    static void SetCurrent(const LaunchOptions& options);
};

// A launch option that the command line could not tell was wrong, found out when the game was built (a
// level index past the game's levels). The shell reports it as a bad command line: exit code 2.
class LaunchOptionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct LaunchParseResult {
    LaunchOptions options;
    // Empty when the command line is good.
    std::string error;
};

} // namespace Tallowmere::Engine
