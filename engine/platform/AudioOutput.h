#pragma once
// Where mixed sound goes: the audio device in a window, nothing in headless and offscreen runs (the sound
// sources still advance, so their state reads the same), a capture in tests. Not owned by AudioSystem.

#include <cstddef>

namespace Tallowmere::Engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int SampleRate() const = 0;
    // Mono samples from -1 to 1, in order, as the frames advance.
    virtual void Submit(const float* samples, size_t count) = 0;
};

} // namespace Tallowmere::Engine
