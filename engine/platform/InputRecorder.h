#pragma once
// Writes input events as an input file (the format InputScript reads), to a file or into memory. The
// app shell records what a person does with --record; replaying the file with --input repeats the run.

#include "engine/platform/InputScript.h"

#include <cstdio>
#include <string>

namespace Tallowmere::Engine {

class InputRecorder {
public:
    // Into memory (Text()).
    InputRecorder();
    // Into a file, replaced if it exists; check IsOpen().
    explicit InputRecorder(const std::string& path);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool IsOpen() const { return m_file != nullptr || m_inMemory; }
    void WriteHeader(const InputScriptHeader& header);
    void Write(const InputEvent& event);
    // Pushes written lines to the file (the shell does it once a frame).
    void Flush();
    const std::string& Text() const { return m_text; }
    uint64_t LineCount() const { return m_lines; }

private:
    void WriteLine(const std::string& line);

    std::FILE* m_file = nullptr;
    bool m_inMemory = false;
    std::string m_text;
    uint64_t m_lines = 0;
};

} // namespace Tallowmere::Engine
