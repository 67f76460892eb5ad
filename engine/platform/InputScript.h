#pragma once
// An input file: an optional header line, then input events one JSON object a line, in frame order.
// Recordings write the header so that a replay starts where the recording did (seed, screen size, fixed
// delta, level, preference values). Blank lines and lines starting with '#' are skipped.
//   {"version":1,"seed":42,"screen":[540,960],"fixedDt":0.016666666666666666}
//   {"frame":12,"touch":"down","id":0,"x":100,"y":200}

#include "engine/platform/InputEvent.h"
#include "engine/platform/PlayerPrefs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

struct InputScriptHeader {
    static constexpr int kVersion = 1;
    std::optional<uint32_t> seed;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<double> fixedDt;
    std::optional<int> level;
    // The preference values when the recording began.
    std::optional<PreferenceMap> prefs;

    std::string ToJsonLine() const;
    // Throws std::invalid_argument saying what is wrong.
    static InputScriptHeader FromJsonLine(std::string_view line);
};

class InputScript {
public:
    // A line may hold a header with the preference values, so it may be long, but not endless.
    static constexpr size_t kMaxLineBytes = 4 * 1024 * 1024;
    // Fingers down at the same time; a line that presses one more is refused.
    static constexpr int kMaxHeldFingers = 256;

    // Throws std::invalid_argument "NAME:LINE: reason" for the first bad line.
    static InputScript Parse(std::string_view text, std::string_view name = "input");
    // Reads a file line by line. A path that is not a plain file (a folder, a device, a FIFO) or cannot be
    // read throws std::invalid_argument "PATH: reason" too.
    static InputScript Load(const std::string& path);

    const InputScriptHeader& Header() const { return m_header; }
    // The events for the world, in file order (frame order); deltas and the quit live apart.
    const std::vector<InputEvent>& Events() const { return m_events; }
    // The recorded real time of a frame, when the file has one.
    std::optional<double> DeltaFor(uint64_t frame) const;
    bool HasDeltas() const { return !m_deltas.empty(); }
    // The frame before which the run ends, when the file says so.
    std::optional<uint64_t> QuitFrame() const { return m_quitFrame; }
    // The highest frame number in the file (0 for none).
    uint64_t LastFrame() const { return m_lastFrame; }

private:
    class Reader;

    InputScriptHeader m_header;
    std::vector<InputEvent> m_events;
    std::vector<std::pair<uint64_t, double>> m_deltas; // sorted by frame
    std::optional<uint64_t> m_quitFrame;
    uint64_t m_lastFrame = 0;
};

} // namespace Tallowmere::Engine
