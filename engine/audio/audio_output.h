#pragma once

#include <span>

namespace vn {

// Where the mix goes: a sound device that pulls frames on its own thread, or a headless
// twin that mixes when the engine's clock advances it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual bool is_headless() const = 0;
    // Mixes the next seconds of audio when this output runs on the engine's clock.
    virtual void advance(double seconds) = 0;
    // The frames of the last advance, interleaved stereo (empty for a device).
    virtual std::span<const float> get_last_mix() const = 0;
};

}  // namespace vn
