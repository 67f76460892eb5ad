#include "engine/platform/detail/SdlAudioOutput.h"

#include <vector>

namespace Tallowmere::Engine::Detail {

SdlAudioOutput::~SdlAudioOutput() {
    Close();
}

bool SdlAudioOutput::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    m_initialised = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    // SDL converts to whatever the device wants, so the format asked for is the one we write.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        error = SDL_GetError();
        Close();
        return false;
    }
    m_rate = want.freq;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (m_device) SDL_CloseAudioDevice(m_device);
    m_device = 0;
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_initialised = false;
}

void SdlAudioOutput::Submit(const float* samples, size_t count) {
    if (!m_device || count == 0) return;
    const size_t queued = SDL_GetQueuedAudioSize(m_device) / sizeof(float);
    const size_t low = static_cast<size_t>(m_rate) * 3 / 100; // 30 ms: about to run dry
    const size_t high = static_cast<size_t>(m_rate) / 4;      // 250 ms: frames came faster than real time
    if (queued > high) return;
    if (queued < low) {
        // Keep a small cushion so that an uneven frame does not click.
        std::vector<float> silence(low - queued, 0.0f);
        SDL_QueueAudio(m_device, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    }
    SDL_QueueAudio(m_device, samples, static_cast<Uint32>(count * sizeof(float)));
}

} // namespace Tallowmere::Engine::Detail
