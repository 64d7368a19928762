#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"

namespace vn {

// Mixes on the engine's clock, with no device: advance(seconds) mixes exactly the frames
// that bring the mixed total to round(elapsed seconds * rate), so sixty steps of 1/60 s
// make one second of frames, and keeps them for reading until the next advance.
class HeadlessAudioOutput : public AudioOutput {
public:
    explicit HeadlessAudioOutput(AudioMixer& mixer) : mixer_(mixer) {}

    bool is_headless() const override { return true; }
    void advance(double seconds) override;
    std::span<const float> get_last_mix() const override { return last_mix_; }

private:
    AudioMixer& mixer_;
    double elapsed_ = 0.0;
    int64_t mixed_frames_ = 0;
    std::vector<float> last_mix_;
};

}  // namespace vn
