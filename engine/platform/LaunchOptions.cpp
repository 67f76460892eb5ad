#include "engine/platform/LaunchOptions.h"

#include "engine/core/FloatChars.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Tallowmere::Engine {

namespace {

// True only if the whole text is one number that fits T: from_chars must succeed and stop at the
// very end. "12x", " 12" and "+12" fail, and so does "-1" for an unsigned T. "12x" still leaves 12
// in out, so test the result before using it.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseSeconds(std::string_view text, double& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = FloatChars::FromChars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

LaunchOptions& CurrentOptions() {
    // Built with the defaults on first use, so Current works even before SetCurrent has run.
    static LaunchOptions options;
    return options;
}

} // namespace

LaunchOptions::ParseResult LaunchOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

LaunchOptions::ParseResult LaunchOptions::Parse(const std::vector<std::string>& arguments) {
    ParseResult result;
    LaunchOptions& o = result.options;
    auto fail = [&](std::string error) {
        result.error = std::move(error);
        return result;
    };
    bool modeGiven = false;
    auto setMode = [&](Mode mode, const std::string& name) -> bool {
        if (modeGiven && o.mode != mode) return false;
        modeGiven = true;
        o.mode = mode;
        (void)name;
        return true;
    };

    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string arg = arguments[i];
        std::string value;
        bool inlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        auto takeValue = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        auto flag = [&]() { return !inlineValue; };

        if (arg == "--help" || arg == "-h") {
            if (!flag()) return fail(arg + " takes no value");
            o.help = true;
        } else if (arg == "--window" || arg == "--offscreen" || arg == "--headless") {
            if (!flag()) return fail(arg + " takes no value");
            Mode mode = arg == "--window"      ? Mode::Window
                        : arg == "--offscreen" ? Mode::Offscreen
                                               : Mode::Headless;
            if (!setMode(mode, arg)) return fail("choose one of --window, --offscreen and --headless");
        } else if (arg == "--frames") {
            std::string v;
            if (!takeValue(v)) return fail("--frames needs a number of frames");
            if (!ParseWhole(v, o.frames) || o.frames < 1)
                return fail("--frames needs a whole number of 1 or more (at most 2147483647), not \"" + v +
                            "\"");
        } else if (arg == "--seconds") {
            std::string v;
            if (!takeValue(v)) return fail("--seconds needs a number of seconds");
            if (!ParseSeconds(v, o.seconds) || !(o.seconds > 0.0))
                return fail("--seconds needs a number of seconds above 0, not \"" + v + "\"");
        } else if (arg == "--fixed-dt") {
            std::string v;
            if (!takeValue(v)) return fail("--fixed-dt needs a number of seconds");
            if (!ParseSeconds(v, o.fixedDt) || !(o.fixedDt >= kMinFixedDt) || o.fixedDt > kMaxFixedDt)
                return fail("--fixed-dt needs seconds from 0.0001 to 1, not \"" + v + "\"");
        } else if (arg == "--seed") {
            std::string v;
            uint32_t seed = 0;
            if (!takeValue(v)) return fail("--seed needs a number");
            if (!ParseWhole(v, seed))
                return fail("--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"");
            o.seed = seed;
        } else if (arg == "--bot" || arg == "--keep-progress") {
            if (!flag()) return fail(arg + " takes no value");
            (arg == "--bot" ? o.bot : o.keepProgress) = true;
        } else if (arg == "--bot-skill") {
            std::string v;
            if (!takeValue(v)) return fail("--bot-skill needs a skill (perfect or human)");
            if (v != "perfect" && v != "human")
                return fail("--bot-skill is perfect or human, not \"" + v + "\"");
            o.botSkill = v;
            o.bot = true;
        } else if (arg == "--level") {
            std::string v;
            int level = 0;
            if (!takeValue(v)) return fail("--level needs a level index");
            if (!ParseWhole(v, level) || level < 0)
                return fail("--level needs a level index of 0 or more (at most 2147483647), not \"" + v +
                            "\"");
            o.level = level;
        } else if (arg == "--data-dir" || arg == "--log" || arg == "--input" || arg == "--record" ||
                   arg == "--screenshot") {
            std::string v;
            if (!takeValue(v) || v.empty()) return fail(arg + " needs a path");
            if (arg == "--data-dir") o.dataDir = v;
            if (arg == "--log") o.logFile = v;
            if (arg == "--input") o.inputFile = v;
            if (arg == "--record") o.recordFile = v;
            if (arg == "--screenshot") o.screenshotFile = v;
        } else {
            return fail("unknown option \"" + arguments[i] + "\"");
        }
    }
    if (o.mode == Mode::Headless && !o.screenshotFile.empty())
        return fail("--screenshot needs a picture: it cannot be used with --headless");
    if (!o.inputFile.empty() && o.inputFile == o.recordFile)
        return fail("--input and --record name the same file");
    return result;
}

std::string LaunchOptions::Usage(const std::string& program) {
    return "usage: " + program + R"( [options]

Runs the game in a window (or offscreen when there is no display).

  --window             a window (the default when there is a display)
  --offscreen          draw without a display, through SDL's offscreen driver
  --headless           no video, no audio, nothing drawn
  --frames N           stop after N frames
  --seconds S          stop after S seconds of the host clock (virtual under --fixed-dt)
  --fixed-dt S         every frame lasts S seconds, on a virtual clock (repeatable runs)
  --seed N             seed of the game's random generator (0 to 4294967295)
  --level N            start at level index N instead of the saved one
  --bot                the game plays itself, through the same touches a player makes
  --bot-skill SKILL    how well the bot plays: perfect (the default) or human (a quarter
                       second to react, aim that misses, no look-ahead); implies --bot
  --data-dir DIR       where preferences and saved data live
                       (default $XDG_DATA_HOME/tallowmere or ~/.local/share/tallowmere)
  --log FILE           write every log line to FILE as "LEVEL TEXT"
  --input FILE         feed touches and keys from an input file (one JSON object a line)
  --record FILE        record touches and keys to FILE in the same format
  --keep-progress      a replay of a recording keeps its saved result in the data folder
                       (otherwise a replay from recorded preferences keeps nothing)
  --screenshot FILE    save a PNG of the last frame (use with --frames N for frame N)
  --help               this text

)" + program +
           R"( check-content [DIR]
                       checks the content (DIR, default: the game's) instead of playing;
                       exits 0 when clean, 1 with problems, 2 for a bad argument

Window keys: F11 or Alt+Enter toggles fullscreen.
)";
}

const LaunchOptions& LaunchOptions::Current() {
    return CurrentOptions();
}

void LaunchOptions::SetCurrent(const LaunchOptions& options) {
    // Assigns into the one shared object, so references that Current returned earlier see the new
    // values.
    CurrentOptions() = options;
}

} // namespace Tallowmere::Engine
