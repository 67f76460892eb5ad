/*
 * Turns headers and events into JSON lines that all pass through one private writer, which sends
 * them either to the in-memory text or to the file this object owns and closes.
 */
#include "engine/platform/InputRecorder.h"

namespace Tallowmere::Engine {

InputRecorder::InputRecorder() : m_inMemory(true) {}

InputRecorder::InputRecorder(const std::string& path) {
    m_file = std::fopen(path.c_str(), "w");
}

InputRecorder::~InputRecorder() {
    if (m_file) std::fclose(m_file);
}

void InputRecorder::WriteHeader(const InputScriptHeader& header) {
    WriteLine(header.ToJsonLine());
}

void InputRecorder::Write(const InputEvent& event) {
    WriteLine(event.ToJsonLine());
}

void InputRecorder::WriteLine(const std::string& line) {
    ++m_lines;
    if (m_inMemory) {
        m_text += line;
        m_text += '\n';
    } else if (m_file) {
        // stdio buffers this, so a line may reach the file only at Flush or close.
        std::fputs(line.c_str(), m_file);
        std::fputc('\n', m_file);
    }
}

void InputRecorder::Flush() {
    if (m_file) std::fflush(m_file);
}

} // namespace Tallowmere::Engine
