#pragma once
// The audio device through SDL: mono float samples queued from the main thread, a little ahead of what
// plays, so there is no audio callback and no lock. Private to engine/platform.

#include "engine/platform/AudioOutput.h"

#include <SDL2/SDL.h>

#include <string>

namespace Tallowmere::Engine::Detail {

class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Open(std::string& error);
    void Close();
    bool IsOpen() const { return m_device != 0; }

    int SampleRate() const override { return m_rate; }
    void Submit(const float* samples, size_t count) override;

private:
    SDL_AudioDeviceID m_device = 0;
    int m_rate = 44100;
    bool m_initialised = false;
};

} // namespace Tallowmere::Engine::Detail
