#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"

namespace vn {

// The sound device, through SDL: its callback, on SDL's audio thread, pulls each block from
// the mixer. The device takes float stereo at the mixer's rate; SDL converts to whatever
// the hardware wants.
class SdlAudioOutput : public AudioOutput {
public:
    // Null when no device can be opened (no sound card, no audio driver); error says why.
    static std::unique_ptr<SdlAudioOutput> open(AudioMixer& mixer, std::string* error);
    ~SdlAudioOutput() override;

    bool is_headless() const override { return false; }
    void advance(double) override {}  // the device keeps its own time
    std::span<const float> get_last_mix() const override { return {}; }

private:
    explicit SdlAudioOutput(AudioMixer& mixer) : mixer_(mixer) {}
    static void fill(void* self, uint8_t* stream, int bytes);

    AudioMixer& mixer_;
    uint32_t device_ = 0;
};

}  // namespace vn
