/*
 * Feeds the mixer's output to the default sound device. open() starts SDL's audio, opens a device,
 * which SDL creates paused, and then unpauses it; from then on SDL calls fill() for each block
 * until the device is closed.
 */
#include "engine/audio/sdl_audio_output.h"

#include <SDL.h>

namespace vn {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(AudioMixer& mixer, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    // Created before the device because its address is the callback's userdata.
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(mixer));
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.mix_rate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::fill;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts our format and rate to the hardware's itself.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (output->device_ == 0) {
        *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(device_);  // returns once the callback has finished
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::fill(void* self, uint8_t* stream, int bytes) {
    // A frame is two floats, 8 bytes in all, so a block of 8192 bytes holds 1024 frames.
    const auto frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
    static_cast<SdlAudioOutput*>(self)->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace vn
