/*
 * Merges two sources of input into one stream for the world: each read hands over the script
 * events that are due, then the queued live ones, and both go through one step that stamps,
 * records and applies them.
 */
#include "engine/platform/InputFeed.h"

#include "engine/core/World.h"
#include "engine/platform/InputRecorder.h"

namespace Tallowmere::Engine {

void InputFeed::SetScript(InputScript script) {
    m_script = std::move(script);
    m_next = 0;
}

size_t InputFeed::RemainingScriptEvents() const {
    return m_script ? m_script->Events().size() - m_next : 0;
}

void InputFeed::Hand(World& world, InputEvent event, uint64_t frame) {
    event.frame = frame;
    if (m_recorder) m_recorder->Write(event);
    event.Apply(world);
}

void InputFeed::ReadInput(World& world) {
    const uint64_t frame = world.GetTime().frameCount;
    if (m_script) {
        const auto& events = m_script->Events();
        // Not only an exact match: an event for frame 5 first reached at frame 7 is still handed
        // over, stamped 7.
        while (m_next < events.size() && events[m_next].frame <= frame)
            Hand(world, events[m_next++], frame);
    }
    // A handler reached from Apply (pause) may queue more; those wait for the next frame.
    m_reading.clear();
    m_reading.swap(m_queued);
    for (const InputEvent& e : m_reading)
        Hand(world, e, frame);
    m_reading.clear();
}

} // namespace Tallowmere::Engine
