#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/core/object.h"

namespace vn {

// The engine's audio server: the buses, the mixer and the output it plays through. Every bus
// feeds Master (bus 0), so a voice is heard at its own level times its bus's times Master's;
// a muted bus is silent. The output is the sound device in a real run, falling back to the
// headless twin when no device opens; headless runs advance it with mix(seconds).
class AudioServer : public Object {
    VN_CLASS(AudioServer, Object)

public:
    enum class Output { Device, Headless };

    struct Settings {
        std::vector<std::string> buses{"Master"};  // Master comes first even when not listed
        Output output = Output::Headless;
        int mix_rate = 48000;  // frames per second
    };

    explicit AudioServer(Settings settings);
    ~AudioServer() override;
    static AudioServer* get_singleton();  // the server alive now, or null

    // Buses, by index; levels in decibels.
    int get_bus_count() const { return static_cast<int>(buses_.size()); }
    int get_bus_index(std::string_view name) const;  // -1 when there is none
    std::string get_bus_name(int bus) const;
    void set_bus_volume_db(int bus, double db);
    double get_bus_volume_db(int bus) const;
    void set_bus_mute(int bus, bool mute);
    bool is_bus_mute(int bus) const;

    // Mixing.
    AudioMixer& get_mixer() { return *mixer_; }
    int get_mix_rate() const { return mixer_->mix_rate(); }
    bool is_headless() const { return output_->is_headless(); }
    // Mixes the next seconds of audio on the headless output; a device keeps its own time.
    void mix(double seconds) { output_->advance(seconds); }
    // What the last mix() made, interleaved stereo frames; empty with a device.
    std::span<const float> get_last_mix() const { return output_->get_last_mix(); }

private:
    struct Bus {
        std::string name;
        double volume_db = 0.0;
        bool mute = false;
    };

    bool check_bus(int bus) const;  // prints a line for an index that is not a bus
    void update_bus_gains();

    std::vector<Bus> buses_;
    std::unique_ptr<AudioMixer> mixer_;  // declared before the output, which pulls from it
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace vn
