#pragma once
// Feeds a world's input at frame step 2: the events of an input script whose frame has come, then the
// events that a live backend queued since the last frame. Every event it hands over also goes to the
// recorder, when one is set, stamped with the frame that read it. Owned by the world as a module.

#include "engine/core/WorldModule.h"
#include "engine/platform/InputScript.h"

#include <optional>
#include <vector>

namespace Tallowmere::Engine {

class InputRecorder;

class InputFeed final : public WorldModule {
public:
    InputFeed() = default;
    explicit InputFeed(InputScript script) { SetScript(std::move(script)); }

    void SetScript(InputScript script);
    const InputScript* Script() const { return m_script ? &*m_script : nullptr; }
    // Not owned; nullptr stops recording.
    void SetRecorder(InputRecorder* recorder) { m_recorder = recorder; }
    InputRecorder* Recorder() const { return m_recorder; }

    // A live event; the frame that reads it stamps it.
    void Queue(const InputEvent& event) { m_queued.push_back(event); }
    // Script events not handed over yet.
    size_t RemainingScriptEvents() const;

    void ReadInput(World& world) override;

private:
    void Hand(World& world, InputEvent event, uint64_t frame);

    std::optional<InputScript> m_script;
    size_t m_next = 0;
    std::vector<InputEvent> m_queued;
    std::vector<InputEvent> m_reading;
    InputRecorder* m_recorder = nullptr;
};

} // namespace Tallowmere::Engine
